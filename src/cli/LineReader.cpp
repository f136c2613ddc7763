// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/LineReader.h"

#include <algorithm>

namespace quantora::cli {
namespace {

// Largest block taken from the input at once.
constexpr std::streamsize BlockSize = std::streamsize{64} * 1024;

}  // namespace

bool TLineReader::Next(std::string_view& line) {
    tooLong_ = false;
    for (;;) {
        const std::size_t end = buffer_.find('\n', start_ + searched_);
        if (end != std::string::npos) {
            line = tooLong_ ? std::string_view{}
                            : std::string_view(buffer_).substr(start_, end - start_);
            start_ = end + 1;
            searched_ = 0;
            return true;
        }
        searched_ = buffer_.size() - start_;
        if (searched_ > MaxLineBytes) {
            // What was read of the line is dropped; the rest of it is dropped as it comes.
            tooLong_ = true;
            start_ = buffer_.size();
            searched_ = 0;
        }
        if (!Fill()) {
            // A last line without a line end still counts.
            if (start_ == buffer_.size() && !tooLong_) {
                return false;
            }
            line = tooLong_ ? std::string_view{} : std::string_view(buffer_).substr(start_);
            start_ = buffer_.size();
            searched_ = 0;
            return true;
        }
    }
}

bool TLineReader::Fill() {
    buffer_.erase(0, start_);
    start_ = 0;
    std::streamsize available = in_.in_avail();
    if (available <= 0) {
        // Nothing is at hand: what was written so far must reach the caller before the wait.
        out_.flush();
        if (std::istream::traits_type::eq_int_type(in_.sgetc(), std::istream::traits_type::eof())) {
            return false;
        }
        available = std::max<std::streamsize>(in_.in_avail(), 1);
    }
    const std::size_t size = buffer_.size();
    buffer_.resize(size + static_cast<std::size_t>(std::min(available, BlockSize)));
    const std::streamsize got = in_.sgetn(buffer_.data() + size, std::min(available, BlockSize));
    buffer_.resize(size + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    return got > 0;
}

}  // namespace quantora::cli
