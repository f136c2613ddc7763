// SPDX-License-Identifier: GPL-3.0-or-later
// `quantora-cli batch` talking through pipes to a caller that writes a line and waits for its
// answer before it writes the next: every answer must come while the caller waits, although the
// output is otherwise written in blocks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

class BatchThroughPipes : public ::testing::Test {
  protected:
    void SetUp() override {
        int toChild[2];
        int fromChild[2];
        ASSERT_EQ(pipe(toChild), 0);
        ASSERT_EQ(pipe(fromChild), 0);
        child_ = fork();
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
                close(fd);
            }
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            setenv("LC_ALL", "C", 1);
            execl(QUANTORA_CLI_PATH, QUANTORA_CLI_PATH, "batch", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        toChild_ = toChild[1];
        fromChild_ = fromChild[0];
    }

    void TearDown() override {
        if (toChild_ >= 0) {
            close(toChild_);
        }
        close(fromChild_);
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }

    void Send(const std::string& text) {
        ASSERT_EQ(write(toChild_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // What the program writes until `lines` line ends have come, or a time-out of 10 seconds.
    std::string Answer(int lines) {
        std::string text;
        while (lines > 0) {
            pollfd readable{fromChild_, POLLIN, 0};
            if (poll(&readable, 1, 10000) != 1) {
                ADD_FAILURE() << "no answer within 10 s; got \"" << text << "\"";
                return text;
            }
            char buffer[4096];
            const ssize_t got = read(fromChild_, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            for (ssize_t i = 0; i < got; ++i) {
                lines -= buffer[i] == '\n' ? 1 : 0;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

    // Closes the program's input and returns its exit status.
    int Finish() {
        close(toChild_);
        toChild_ = -1;
        int status = 0;
        waitpid(child_, &status, 0);
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t child_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
};

TEST_F(BatchThroughPipes, AnswersEachLineWhileTheCallerWaits) {
    Send("Length\tmile\tyard\t1\n");
    EXPECT_EQ(Answer(1), "1760\n");
    Send("Length\tmile\tyard\t2\nLength\tmile\tfoot\t1\n");
    EXPECT_EQ(Answer(2), "3520\n5280\n");
    // A line that comes in pieces is answered once it is whole.
    Send("Temperature\tCelsius\t");
    Send("Fahrenheit\t100\r\n");
    EXPECT_EQ(Answer(1), "212\n");
    // An error text is an answer too.
    Send("Lenght\tmile\tyard\t1\n");
    EXPECT_EQ(Answer(1), "unknown category \"Lenght\"\n");
    EXPECT_EQ(Finish(), 1);
}

TEST_F(BatchThroughPipes, ALineLongerThanAnyBlockIsReadWhole) {
    const std::string name(200000, 'x');
    Send("Length\tmile\tyard\t3\n" + name + "\tmile\tyard\t1\nLength\tmile\tyard\t1");
    EXPECT_EQ(Answer(2), "5280\nunknown category \"" + name + "\"\n");
    // The last line needs no line end.
    close(toChild_);
    toChild_ = -1;
    EXPECT_EQ(Answer(1), "1760\n");
}

}  // namespace
