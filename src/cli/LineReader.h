// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of standard input read in blocks. Output waits in its buffer while more input is at
// hand, and is flushed before any read that may wait, so a caller that writes one line and waits
// for its answer gets it at once.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace quantora::cli {

class TLineReader {
  public:
    // A longer line is passed over as it is read, so memory stays bounded whatever comes.
    static constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;

    // `flushBeforeWaiting` is flushed before a read from `in` that may block.
    TLineReader(std::istream& in, std::ostream& flushBeforeWaiting)
        : in_(*in.rdbuf()), out_(flushBeforeWaiting) {}

    // The next line without its line end; false at the end of the input. The view stays valid
    // until the next call. A line longer than MaxLineBytes comes as an empty one, with
    // LineTooLong() true until the next call.
    [[nodiscard]] bool Next(std::string_view& line);
    [[nodiscard]] bool LineTooLong() const { return tooLong_; }

  private:
    // Appends what can be read to the buffer; false at the end of the input.
    [[nodiscard]] bool Fill();

    std::streambuf& in_;
    std::ostream& out_;
    std::string buffer_;
    std::size_t start_ = 0;     // first byte of the next line
    std::size_t searched_ = 0;  // bytes from start_ on known to hold no line end
    bool tooLong_ = false;
};

}  // namespace quantora::cli
