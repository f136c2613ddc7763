// SPDX-License-Identifier: GPL-3.0-or-later
// A fault nobody expected inside a command (here thrown by the output stream while a result is
// written) ends the command line with a message and its own status, never with an abort.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "cli/Cli.h"

namespace quantora {
namespace {

// A stream buffer that throws whatever `fault` throws at the first character written to it.
class TFaultyBuffer : public std::streambuf {
  public:
    explicit TFaultyBuffer(std::function<void()> fault) : fault_(std::move(fault)) {}

  protected:
    int_type overflow(int_type) override {
        fault_();
        return traits_type::eof();
    }

  private:
    std::function<void()> fault_;
};

struct TFaultCase {
    const char* What;
    std::function<void()> Fault;
    const char* Message;
};

TEST(UnexpectedFault, EndsWithAMessageAndStatus3) {
    const TFaultCase cases[] = {
        {"a standard exception", [] { throw std::runtime_error("the device went away"); },
         "quantora-cli: internal error: the device went away\n"},
        {"memory running out", [] { throw std::bad_alloc(); }, "quantora-cli: not enough memory\n"},
        {"anything else", [] { throw 42; }, "quantora-cli: internal error\n"},
    };
    for (const TFaultCase& fault : cases) {
        SCOPED_TRACE(fault.What);
        TFaultyBuffer buffer(fault.Fault);
        std::ostream out(&buffer);
        // A stream passes on what its buffer throws only when told to.
        out.exceptions(std::ios::badbit);
        std::istringstream in;
        std::ostringstream err;
        EXPECT_EQ(cli::Run({"convert", "Length", "meter", "foot", "1"}, in, out, err),
                  cli::ExitInternalError);
        EXPECT_EQ(err.str(), fault.Message);
    }
}

}  // namespace
}  // namespace quantora
