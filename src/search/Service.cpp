// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/Service.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <systemd/sd-bus.h>

#include "search/Desktop.h"

namespace quantora::search {
namespace {

constexpr char ShellInterface[] = "org.gnome.Shell.SearchProvider2";
constexpr char RunnerInterface[] = "org.kde.krunner1";
constexpr char Introspectable[] = "org.freedesktop.DBus.Introspectable";
constexpr char IconName[] = "org.quantora.Quantora";
constexpr char OpenAction[] = "open";
// KRunner's relevance category for a match that answers the query itself.
constexpr int RunnerExactMatch = 100;

// An object's introspection data: its interface and the introspection interface itself.
std::string IntrospectionOf(const char* interface) {
    return std::string(
               R"xml(<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
)xml") + interface +
           R"xml( <interface name="org.freedesktop.DBus.Introspectable">
  <method name="Introspect"><arg type="s" name="xml" direction="out"/></method>
 </interface>
</node>
)xml";
}

constexpr char ShellInterfaceXml[] = R"xml( <interface name="org.gnome.Shell.SearchProvider2">
  <method name="GetInitialResultSet"><arg type="as" name="terms" direction="in"/><arg type="as" name="results" direction="out"/></method>
  <method name="GetSubsearchResultSet"><arg type="as" name="previous_results" direction="in"/><arg type="as" name="terms" direction="in"/><arg type="as" name="results" direction="out"/></method>
  <method name="GetResultMetas"><arg type="as" name="identifiers" direction="in"/><arg type="aa{sv}" name="metas" direction="out"/></method>
  <method name="ActivateResult"><arg type="s" name="identifier" direction="in"/><arg type="as" name="terms" direction="in"/><arg type="u" name="timestamp" direction="in"/></method>
  <method name="LaunchSearch"><arg type="as" name="terms" direction="in"/><arg type="u" name="timestamp" direction="in"/></method>
 </interface>
)xml";

constexpr char RunnerInterfaceXml[] = R"xml( <interface name="org.kde.krunner1">
  <method name="Actions"><arg type="a(sss)" name="matches" direction="out"/></method>
  <method name="Match"><arg type="s" name="query" direction="in"/><arg type="a(sssida{sv})" name="matches" direction="out"/></method>
  <method name="Run"><arg type="s" name="matchId" direction="in"/><arg type="s" name="actionId" direction="in"/></method>
  <method name="Teardown"/>
 </interface>
)xml";

struct TBusRelease {
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
struct TMessageRelease {
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using TMessage = std::unique_ptr<sd_bus_message, TMessageRelease>;

// Builds a reply; the first failing step is kept, and Send reports it.
class TReply {
  public:
    explicit TReply(sd_bus_message* call) : call_(call) {
        sd_bus_message* reply = nullptr;
        status_ = sd_bus_message_new_method_return(call, &reply);
        reply_.reset(reply);
    }
    void Open(char type, const char* contents) {
        Step(sd_bus_message_open_container(reply_.get(), type, contents));
    }
    void Close() { Step(sd_bus_message_close_container(reply_.get())); }
    void String(const std::string& text) {
        Step(sd_bus_message_append_basic(reply_.get(), 's', text.c_str()));
    }
    template <typename T>
    void Basic(char type, const T& value) {
        Step(sd_bus_message_append_basic(reply_.get(), type, &value));
    }
    // One entry of an a{sv} holding a string.
    void Entry(const char* key, const std::string& value) {
        Open('e', "sv");
        String(key);
        Open('v', "s");
        String(value);
        Close();
        Close();
    }
    int Send() {
        if (status_ < 0) {
            return sd_bus_reply_method_errno(call_, status_, nullptr);
        }
        return sd_bus_send(nullptr, reply_.get(), nullptr);
    }

  private:
    void Step(int status) {
        if (status_ >= 0 && status < 0) {
            status_ = status;
        }
    }
    sd_bus_message* call_;
    TMessage reply_;
    int status_ = 0;
};

int InvalidArguments(sd_bus_message* call) {
    return sd_bus_reply_method_errorf(call, SD_BUS_ERROR_INVALID_ARGS, "Unexpected arguments");
}

// An "as" argument; false when the next argument is not one.
bool ReadStrings(sd_bus_message* call, std::vector<std::string>& strings) {
    if (sd_bus_message_enter_container(call, 'a', "s") <= 0) {
        return false;
    }
    const char* text = nullptr;
    int status = 0;
    while ((status = sd_bus_message_read_basic(call, 's', &text)) > 0) {
        strings.emplace_back(text);
    }
    return status == 0 && sd_bus_message_exit_container(call) >= 0;
}

bool ReadString(sd_bus_message* call, std::string& string) {
    const char* text = nullptr;
    if (sd_bus_message_read_basic(call, 's', &text) <= 0) {
        return false;
    }
    string = text;
    return true;
}

// GNOME Shell's terms are the words typed; a text longer than any conversion stops early.
std::string JoinedTerms(const std::vector<std::string>& terms) {
    std::string text;
    for (const std::string& term : terms) {
        if (text.size() > MaxQueryBytes) {
            break;
        }
        text += (text.empty() ? "" : " ") + term;
    }
    return text;
}

int Introspect(sd_bus_message* call, const char* interface) {
    TReply reply(call);
    reply.String(IntrospectionOf(interface));
    return reply.Send();
}

int Acknowledge(sd_bus_message* call) {
    return TReply(call).Send();
}

int ResultSet(sd_bus_message* call, TSearch& search, const std::vector<std::string>& terms) {
    TReply reply(call);
    reply.Open('a', "s");
    for (const TResult& result : search.Find(JoinedTerms(terms))) {
        reply.String(ConversionText(result.Conversion));
    }
    reply.Close();
    return reply.Send();
}

int ResultMetas(sd_bus_message* call, TSearch& search, const std::vector<std::string>& ids) {
    TReply reply(call);
    reply.Open('a', "a{sv}");
    for (const std::string& id : ids) {
        const std::optional<TNamedConversion> conversion = ConversionOfText(id);
        const std::optional<TResult> result =
            conversion ? search.Convert(*conversion) : std::nullopt;
        if (!result) {
            continue;  // not ours, or no longer converts: the shell leaves it out
        }
        reply.Open('a', "{sv}");
        reply.Entry("id", id);
        reply.Entry("name", ResultName(*result));
        reply.Entry("description", result->Conversion.Category);
        reply.Entry("gicon", IconName);
        reply.Entry("clipboardText", result->Text);
        reply.Close();
    }
    reply.Close();
    return reply.Send();
}

// Copies the result of an id, or opens the window on it.
void Activate(TSearch& search, const std::string& id, bool openWindow) {
    const std::optional<TNamedConversion> conversion = ConversionOfText(id);
    const std::optional<TResult> result = conversion ? search.Convert(*conversion) : std::nullopt;
    if (!result) {
        return;
    }
    if (openWindow) {
        OpenWindow(result->Conversion);
    } else {
        CopyToClipboard(result->Text);
    }
}

int OnShell(sd_bus_message* call, void* data, sd_bus_error* /*error*/) {
    TSearch& search = *static_cast<TSearch*>(data);
    if (sd_bus_message_is_method_call(call, Introspectable, "Introspect") > 0) {
        return Introspect(call, ShellInterfaceXml);
    }
    std::vector<std::string> previous;
    std::vector<std::string> terms;
    std::string id;
    std::uint32_t timestamp = 0;
    if (sd_bus_message_is_method_call(call, ShellInterface, "GetInitialResultSet") > 0) {
        return ReadStrings(call, terms) ? ResultSet(call, search, terms) : InvalidArguments(call);
    }
    if (sd_bus_message_is_method_call(call, ShellInterface, "GetSubsearchResultSet") > 0) {
        // The previous results are not narrowed down: a conversion is searched anew.
        return ReadStrings(call, previous) && ReadStrings(call, terms)
                   ? ResultSet(call, search, terms)
                   : InvalidArguments(call);
    }
    if (sd_bus_message_is_method_call(call, ShellInterface, "GetResultMetas") > 0) {
        return ReadStrings(call, terms) ? ResultMetas(call, search, terms) : InvalidArguments(call);
    }
    if (sd_bus_message_is_method_call(call, ShellInterface, "ActivateResult") > 0) {
        if (!ReadString(call, id) || !ReadStrings(call, terms) ||
            sd_bus_message_read_basic(call, 'u', &timestamp) <= 0) {
            return InvalidArguments(call);
        }
        Activate(search, id, false);
        return Acknowledge(call);
    }
    if (sd_bus_message_is_method_call(call, ShellInterface, "LaunchSearch") > 0) {
        if (!ReadStrings(call, terms) || sd_bus_message_read_basic(call, 'u', &timestamp) <= 0) {
            return InvalidArguments(call);
        }
        const std::vector<TResult> found = search.Find(JoinedTerms(terms));
        if (!found.empty()) {
            OpenWindow(found.front().Conversion);
        }
        return Acknowledge(call);
    }
    return 0;
}

int RunnerMatches(sd_bus_message* call, TSearch& search, const std::string& query) {
    TReply reply(call);
    reply.Open('a', "(sssida{sv})");
    double relevance = 1.0;
    for (const TResult& result : search.Find(query)) {
        reply.Open('r', "sssida{sv}");
        reply.String(ConversionText(result.Conversion));
        reply.String(ResultName(result));
        reply.String(IconName);
        reply.Basic('i', RunnerExactMatch);
        reply.Basic('d', relevance);
        reply.Open('a', "{sv}");
        reply.Entry("subtext", result.Conversion.Category);
        reply.Close();
        reply.Close();
        relevance -= 1.0 / 64;  // a power of two: the steps stay exact
    }
    reply.Close();
    return reply.Send();
}

int RunnerActions(sd_bus_message* call) {
    TReply reply(call);
    reply.Open('a', "(sss)");
    reply.Open('r', "sss");
    reply.String(OpenAction);
    reply.String("Open in Quantora");
    reply.String(IconName);
    reply.Close();
    reply.Close();
    return reply.Send();
}

int OnRunner(sd_bus_message* call, void* data, sd_bus_error* /*error*/) {
    TSearch& search = *static_cast<TSearch*>(data);
    if (sd_bus_message_is_method_call(call, Introspectable, "Introspect") > 0) {
        return Introspect(call, RunnerInterfaceXml);
    }
    std::string query;
    std::string action;
    if (sd_bus_message_is_method_call(call, RunnerInterface, "Match") > 0) {
        return ReadString(call, query) ? RunnerMatches(call, search, query)
                                       : InvalidArguments(call);
    }
    if (sd_bus_message_is_method_call(call, RunnerInterface, "Actions") > 0) {
        return RunnerActions(call);
    }
    if (sd_bus_message_is_method_call(call, RunnerInterface, "Run") > 0) {
        if (!ReadString(call, query) || !ReadString(call, action)) {
            return InvalidArguments(call);
        }
        Activate(search, query, action == OpenAction);
        return Acknowledge(call);
    }
    if (sd_bus_message_is_method_call(call, RunnerInterface, "Teardown") > 0) {
        return Acknowledge(call);
    }
    return 0;
}

}  // namespace

int RunService(TSearch& search, int idleSeconds) {
    sd_bus* opened = nullptr;
    if (sd_bus_open_user(&opened) < 0) {
        std::fprintf(stderr, "quantora-search-provider: no session bus\n");
        return 1;
    }
    const std::unique_ptr<sd_bus, TBusRelease> bus(opened);
    if (sd_bus_add_object(bus.get(), nullptr, ShellPath, OnShell, &search) < 0 ||
        sd_bus_add_object(bus.get(), nullptr, RunnerPath, OnRunner, &search) < 0 ||
        sd_bus_request_name(bus.get(), BusName, 0) < 0) {
        std::fprintf(stderr, "quantora-search-provider: cannot take the name %s\n", BusName);
        return 1;
    }
    const auto idle = static_cast<std::uint64_t>(idleSeconds) * 1000000;
    for (;;) {
        const int processed = sd_bus_process(bus.get(), nullptr);
        if (processed < 0) {
            return 0;  // the bus ended
        }
        if (processed > 0) {
            continue;
        }
        const int waited = sd_bus_wait(bus.get(), idle);
        if (waited == 0) {
            // Nothing asked for a while: the name goes first, so the bus starts a new copy for
            // the next question instead of handing it to this one.
            sd_bus_release_name(bus.get(), BusName);
            while (sd_bus_process(bus.get(), nullptr) > 0) {
            }
            return 0;
        }
        if (waited < 0 && waited != -EINTR) {
            return 0;
        }
    }
}

}  // namespace quantora::search
