// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the search service's figures: a bare sd-bus service that takes a name and answers
// every method call with an empty list of matches, so its start is the bus's and the library's
// alone.
#include <systemd/sd-bus.h>

#include <cstdint>

namespace {

int Answer(sd_bus_message* call, void* /*data*/, sd_bus_error* /*error*/) {
    sd_bus_message* reply = nullptr;
    if (sd_bus_message_new_method_return(call, &reply) < 0) {
        return -1;
    }
    sd_bus_message_open_container(reply, 'a', "(sssida{sv})");
    sd_bus_message_close_container(reply);
    const int sent = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return sent;
}

}  // namespace

int main(int argc, char** argv) {
    sd_bus* bus = nullptr;
    if (argc != 2 || sd_bus_open_user(&bus) < 0 ||
        sd_bus_add_object(bus, nullptr, "/floor", Answer, nullptr) < 0 ||
        sd_bus_request_name(bus, argv[1], 0) < 0) {
        return 1;
    }
    while (sd_bus_process(bus, nullptr) >= 0) {
        if (sd_bus_wait(bus, UINT64_MAX) < 0) {
            break;
        }
    }
    sd_bus_flush_close_unref(bus);
    return 0;
}
