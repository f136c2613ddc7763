// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's search: a query's own work in the warm service, and over a private session bus
// a warm round trip and a cold start (bus activation to the first answer), each against a bare
// sd-bus service (the floor) measured interleaved in the same run.
#include <benchmark/benchmark.h>
#include <systemd/sd-bus.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "search/Search.h"
#include "search/Service.h"

namespace {

using namespace quantora::search;
using Clock = std::chrono::steady_clock;

constexpr char FloorName[] = "org.quantora.Floor";
constexpr char FloorPath[] = "/floor";
constexpr char RunnerInterface[] = "org.kde.krunner1";

// A private session bus whose activation folder holds the service and the floor.
class TPrivateBus {
  public:
    TPrivateBus() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quantora-bench-search-" + std::to_string(getpid()));
        const std::filesystem::path services = folder_ / "services";
        std::filesystem::create_directories(services);
        std::ofstream(services / (std::string(BusName) + ".service"))
            << "[D-BUS Service]\nName=" << BusName << "\nExec=" << QUANTORA_SEARCH_SERVICE << "\n";
        std::ofstream(services / (std::string(FloorName) + ".service"))
            << "[D-BUS Service]\nName=" << FloorName << "\nExec=" << QUANTORA_FLOOR_SERVICE << " "
            << FloorName << "\n";
        const std::filesystem::path config = folder_ / "bus.conf";
        std::ofstream(config)
            << "<busconfig><type>session</type><listen>unix:path=" << (folder_ / "bus").string()
            << "</listen><auth>EXTERNAL</auth><servicedir>" << services.string()
            << "</servicedir><policy context=\"default\"><allow send_destination=\"*\" "
               "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow "
               "own=\"*\"/></policy></busconfig>";
        setenv("QUANTORA_SETTINGS_FILE", (folder_ / "none.ini").c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        daemon_ = fork();
        if (daemon_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // ends with the benchmark, however it ends
            // Its note of every activation would drown the figures.
            if (std::freopen("/dev/null", "w", stderr) == nullptr) {
                _exit(127);
            }
            execlp("dbus-daemon", "dbus-daemon", "--nofork", "--config-file", config.c_str(),
                   nullptr);
            _exit(127);
        }
        const std::string address = "unix:path=" + (folder_ / "bus").string();
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        while (!std::filesystem::exists(folder_ / "bus")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        sd_bus_open_user(&bus_);
    }
    ~TPrivateBus() {
        sd_bus_flush_close_unref(bus_);
        kill(daemon_, SIGTERM);
        waitpid(daemon_, nullptr, 0);
        std::filesystem::remove_all(folder_);
    }
    TPrivateBus(const TPrivateBus&) = delete;
    TPrivateBus& operator=(const TPrivateBus&) = delete;

    // Calls Match on the service (or the floor) and returns the seconds to its answer.
    double Match(const char* name, const char* path, const char* query) {
        const Clock::time_point start = Clock::now();
        sd_bus_message* reply = nullptr;
        sd_bus_error error = SD_BUS_ERROR_NULL;
        const int called = sd_bus_call_method(bus_, name, path, RunnerInterface, "Match", &error,
                                              &reply, "s", query);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (called < 0) {
            std::fprintf(stderr, "Match on %s failed: %s\n", name, error.message);
            std::abort();
        }
        sd_bus_error_free(&error);
        sd_bus_message_unref(reply);
        return seconds;
    }

    // Ends the process that owns `name` and waits until the name is free again, so the next
    // call starts it anew.
    void End(const char* name) {
        std::uint32_t pid = 0;
        sd_bus_message* reply = nullptr;
        if (sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "GetConnectionUnixProcessID", nullptr,
                               &reply, "s", name) >= 0) {
            sd_bus_message_read_basic(reply, 'u', &pid);
            sd_bus_message_unref(reply);
            kill(static_cast<pid_t>(pid), SIGTERM);
        }
        for (;;) {
            int owned = 0;
            reply = nullptr;
            sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "NameHasOwner", nullptr, &reply, "s", name);
            sd_bus_message_read_basic(reply, 'b', &owned);
            sd_bus_message_unref(reply);
            if (owned == 0) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

  private:
    std::filesystem::path folder_;
    pid_t daemon_ = -1;
    sd_bus* bus_ = nullptr;
};

TPrivateBus& Bus() {
    static TPrivateBus bus;
    return bus;
}

// A query's work inside the running service: the search alone, no bus.
void BM_SearchWarm(benchmark::State& state, const char* query) {
    TSearch search("");
    benchmark::DoNotOptimize(search.Find(query));
    for (auto _ : state) {
        benchmark::DoNotOptimize(search.Find(query));
    }
}
// The first query of a started service: the core started (catalogue built, settings read) and
// the query answered, without the process start and the bus.
void BM_SearchFirstQuery(benchmark::State& state) {
    for (auto _ : state) {
        TSearch search("");
        benchmark::DoNotOptimize(search.Find("60 mph in km/h"));
    }
}
BENCHMARK(BM_SearchFirstQuery)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_SearchWarm, ShortForm, "60 mph in km/h")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchWarm, OneUnit, "100 °F")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchWarm, SeveralWords, "2 light years to nautical miles")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchWarm, Noise, "hello world")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SearchWarm, NumberAndWords, "3 little pigs")->Unit(benchmark::kMicrosecond);

constexpr char Query[] = "60 mph in km/h";

// The service and the floor called in turns, each iteration timed by the service's answer;
// `cold` ends both after their answers, so that every call starts them anew. The floor's mean
// goes to the counter `floorCounter`, in units of `scale` seconds.
void InTurns(benchmark::State& state, bool cold, const char* floorCounter, double scale) {
    TPrivateBus& bus = Bus();
    const auto prepare = [&bus, cold] {
        if (cold) {
            bus.End(BusName);
            bus.End(FloorName);
        } else {
            bus.Match(BusName, RunnerPath, Query);
            bus.Match(FloorName, FloorPath, Query);
        }
    };
    prepare();
    double service = 0;
    double floor = 0;
    for (auto _ : state) {
        const double seconds = bus.Match(BusName, RunnerPath, Query);
        floor += bus.Match(FloorName, FloorPath, Query);
        service += seconds;
        state.SetIterationTime(seconds);
        if (cold) {
            prepare();
        }
    }
    state.counters[floorCounter] = floor / static_cast<double>(state.iterations()) / scale;
    state.counters["ratio"] = service / floor;
}

// One round trip to each running process.
void BM_BusWarmQuery(benchmark::State& state) {
    InTurns(state, false, "floor_us", 1e-6);
}
BENCHMARK(BM_BusWarmQuery)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Bus activation to the first answer.
void BM_ColdStart(benchmark::State& state) {
    InTurns(state, true, "floor_ms", 1e-3);
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
