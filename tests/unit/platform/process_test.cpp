/*
 * Runs real commands through run_command and run_commands and checks their statuses, output and
 * response to Ctrl+C. Whatever may end the process, or has to have its output caught, runs inside
 * runInChild, whose result carries the status and the text written. A command is a list of
 * arguments that reaches the program without a shell, unless the test names sh itself. An end by a
 * signal shows as 128 plus the signal's number.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "child_process.h"
#include "platform/platform.h"

namespace {

// Ctrl+C sent to this process 0.3 s from now, as a terminal would.
void interruptSoon() {
    // The thread is detached because the caller goes on to block in a command. kill with a
    // positive id signals that one process and not its group, so the commands it started receive
    // nothing directly. Call it only inside a child, or the test program itself is interrupted.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(getpid(), SIGINT);
    }).detach();
}

TEST(RunCommand, ReturnsTheExitStatus) {
    EXPECT_EQ(run_command({"true"}), 0);
    EXPECT_EQ(run_command({"sh", "-c", "exit 7"}), 7);
}

TEST(RunCommand, ReportsASignalAsShellsDo) {
    // $$ is the shell's own id, so sh ends itself; SIGTERM is 15, which gives 143.
    EXPECT_EQ(run_command({"sh", "-c", "kill -TERM $$"}), 128 + SIGTERM);
}

TEST(RunCommand, PassesEveryArgumentIntactWithoutAShell) {
    const std::string awkward[] = {"a b", "it's", "\"quoted\"", "$HOME", "x; touch pwned", "`id`",
                                   "தமிழ் உரை", "", "*"};
    for (const std::string& argument : awkward) {
        // The brackets make an empty argument visible: it prints as [], while a dropped blank or
        // an expanded $HOME would change the text between them.
        ChildResult r = runInChild([&] { std::exit(run_command({"printf", "[%s]", argument})); });
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "[" + argument + "]");
    }
}

TEST(RunCommand, MissingProgramIs127WithAMessage) {
    ChildResult r = runInChild([] { std::exit(run_command({"இல்லாத-நிரல்-xyz"})); });
    EXPECT_EQ(r.status, 127);
    EXPECT_NE(r.err.find("இல்லாத-நிரல்-xyz"), std::string::npos);
    // An empty list names no program and is reported like a missing one.
    EXPECT_EQ(run_command({}), 127);
}

TEST(RunCommand, EarlierOutputOfTheToolComesFirst) {
    ChildResult r = runInChild([] {
        // This text has no newline and may still sit in the buffer of cout. Unless it is flushed
        // before the command starts, the output of echo would overtake it.
        std::cout << "tool ";
        run_command({"echo", "child"});
        std::cout << "tool again\n";
    });
    EXPECT_EQ(r.out, "tool child\ntool again\n");
}

TEST(RunCommand, AChildEndedByCtrlCEndsTheToolToo) {
    ChildResult r = runInChild([] {
        // Only the shell gets this signal. The tool has to take the child's interruption as its
        // own, or it would print the next line.
        run_command({"sh", "-c", "kill -INT $$"});
        std::cout << "carried on\n";
    });
    EXPECT_EQ(r.status, 128 + SIGINT);
    EXPECT_EQ(r.out, "");
}

TEST(RunCommand, CtrlCSentToTheToolAloneEndsTheChildAndTheTool) {
    auto start = std::chrono::steady_clock::now();
    ChildResult r = runInChild([] {
        interruptSoon();
        run_command({"sleep", "20"});
        std::cout << "carried on\n";
    });
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 128 + SIGINT);
    EXPECT_EQ(r.out, "");
    EXPECT_LT(seconds, 10.0);  // the sleep was ended, not waited for
}

TEST(RunCommand, LeavesTheInterruptHandlerAsItFoundIt) {
    ChildResult r = runInChild([] {
        run_command({"true"});
        // With the default action back in place this ends the process; a handler left behind, or
        // an ignored signal, would let the next line print.
        raise(SIGINT);
        std::cout << "survived\n";
    });
    EXPECT_EQ(r.status, 128 + SIGINT);
}

struct QuoteCase {
    std::string argument;
    std::string quoted;
};

TEST(ShellQuote, QuotesAllButPlainWords) {
    // A single quote can't stand inside single quotes, so it's becomes 'it'\''s': close, escaped
    // quote, open again. An equals sign also forces quotes, as A=b at the start of a line would be
    // an assignment.
    const QuoteCase cases[] = {
        {"g++", "g++"},
        {"-c", "-c"},
        {"-std=c++17", "'-std=c++17'"},
        {"A=b", "'A=b'"},
        {"/tmp/Qelmorath_Cache/generated.cpp", "/tmp/Qelmorath_Cache/generated.cpp"},
        {"a b", "'a b'"},
        {"it's", "'it'\\''s'"},
        {"", "''"},
        {"$x;rm", "'$x;rm'"},
        {"தமிழ்", "'தமிழ்'"},
    };
    for (const QuoteCase& c : cases) EXPECT_EQ(shellQuote(c.argument), c.quoted);
}

TEST(ShellQuote, AShellReadsTheQuotedLineBackAsTheSameArguments) {
    std::vector<std::string> arguments = {"a b", "it's", "\"q\"", "$HOME", "x;y", "`id`", "தமிழ்", "", "\\"};
    // printf repeats its format until the arguments run out, so nine arguments give nine pairs of
    // brackets, the empty one included.
    std::string line = "printf '[%s]' " + commandText(arguments);
    ChildResult r = runInChild([&] { std::exit(run_command({"sh", "-c", line})); });
    std::string expected;
    for (const std::string& a : arguments) expected += "[" + a + "]";
    EXPECT_EQ(r.out, expected);
}

TEST(RunCommands, GivesEachStatusInOrderWhateverFinishesFirst) {
    // The first command is the slowest, so with two or more slots others finish before it, yet its
    // 3 must still come first.
    const std::vector<std::vector<std::string>> commands = {
        {"sh", "-c", "sleep 0.3; exit 3"}, {"true"}, {"இல்லாத-நிரல்-xyz"}, {"sh", "-c", "kill -TERM $$"}, {}};
    for (unsigned jobs : {1u, 2u, 8u}) {
        ChildResult r = runInChild([&] {
            std::vector<int> statuses = run_commands(commands, jobs);
            for (int status : statuses) std::cout << status << " ";
        });
        EXPECT_EQ(r.out, "3 0 127 " + std::to_string(128 + SIGTERM) + " 127 ") << jobs;
    }
}

TEST(RunCommands, GivesEveryCommandTheEnvironmentOverTheTools) {
    setenv("KELA_TEST_KEPT", "kept", 1);
    setenv("KELA_TEST_REPLACED", "old", 1);
    const std::vector<std::string> command = {"sh", "-c", "printf '%s %s;' \"$KELA_TEST_KEPT\" \"$KELA_TEST_REPLACED\""};
    // The extra entry is laid over the inherited environment: one variable passes through and the
    // other changes from old to new.
    ChildResult r = runInChild([&] { run_commands({command, command}, 2, {"KELA_TEST_REPLACED=new"}); });
    unsetenv("KELA_TEST_KEPT");
    unsetenv("KELA_TEST_REPLACED");
    EXPECT_EQ(r.out, "kept new;kept new;");
}

TEST(RunCommands, RunsAtMostJobsAtOnce) {
    // Each command holds a slot for 0.4 s: four of them take two rounds on
    // two slots, one round on four.
    const std::vector<std::vector<std::string>> commands(4, {"sleep", "0.4"});
    auto seconds = [&](unsigned jobs) {
        auto start = std::chrono::steady_clock::now();
        run_commands(commands, jobs);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Only lower bounds are checked, since a busy machine can add time but not save it: two rounds
    // of 0.4 s make 0.8, four make 1.6.
    EXPECT_GE(seconds(2), 0.8);
    EXPECT_GE(seconds(1), 1.6);
}

TEST(UsableCores, CountsTheProcessorsTheProcessMayRunOnNotAllTheMachineHas) {
    ChildResult r = runInChild([] {
        cpu_set_t one;
        CPU_ZERO(&one);
        // The processor in use now is surely one the process may run on. The narrowing happens in
        // a child, so later tests keep their cores.
        CPU_SET(sched_getcpu(), &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0) std::exit(2);
        std::cout << usableCores();
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1");
    EXPECT_GE(usableCores(), 1u);
}

TEST(RunCommands, CtrlCSentToTheToolEndsEveryCommandAndTheTool) {
    auto start = std::chrono::steady_clock::now();
    ChildResult r = runInChild([] {
        interruptSoon();
        run_commands({{"sleep", "20"}, {"sleep", "20"}, {"sleep", "20"}}, 2);
        std::cout << "carried on\n";
    });
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 128 + SIGINT);
    EXPECT_EQ(r.out, "");
    EXPECT_LT(seconds, 10.0);  // the sleeps were ended, and the third never started
}

}  // namespace
