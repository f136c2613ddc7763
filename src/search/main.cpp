// SPDX-License-Identifier: GPL-3.0-or-later
// quantora-search-provider: the converter's answers in the desktop's own search.
#include <csignal>
#include <cstdlib>

#include "search/Desktop.h"
#include "search/Search.h"
#include "search/Service.h"

namespace {

// How long the service waits for the next question before it ends.
constexpr int IdleSeconds = 60;

}  // namespace

int main() {
    // The clipboard helper and the window outlive the question that started them; nobody
    // waits for them.
    std::signal(SIGCHLD, SIG_IGN);
    quantora::search::TSearch search(quantora::search::WindowSettingsPath());
    return quantora::search::RunService(search, IdleSeconds);
}
