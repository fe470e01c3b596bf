// UCI lines read while a search runs: the during-search command table, and a search under
// the UCI hooks that polls them from standard input through the line reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "frontend/linereader.h"
#include "frontend/settings.h"
#include "frontend/uci.h"
#include "frontend/uciinput.h"
#include "frontend/ucisearch.h"
#include "search/search.h"
#include "search/searchhooks.h"
#include "search/searchlimits.h"
#include "search/searchparams.h"
#include "pipedstdin.h"
#include "testsupport.h"

namespace {

class UciDuringSearchTable : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        initSettings();
        newGame();
        uciSearch = UciSearch{};
        board.searchTimer.zero();
        board.searchStartMs = 0;
        searchLimits = SearchLimits{};
    }
    void TearDown() override {
        settleReport();
        uciSearch = UciSearch{};
        searchLimits = SearchLimits{};
        initSettings();
    }
    // A line kept for after the search has had its unknown words reported already; a
    // line that names no command, read next, ends that for whatever line comes after.
    static void settleReport() {
        std::string ignored;
        during("", &ignored);
    }
    // The line in uciLine as read during a search: what it does, and what it writes.
    static UciDuringSearch during(const char* line, std::string* output) {
        std::snprintf(uciLine, sizeof uciLine, "%s", line);
        uciInput.length = static_cast<int>(std::strlen(line));
        uciInput.pending = false;
        testing::internal::CaptureStdout();
        const UciDuringSearch effect = uciLineDuringSearch();
        *output = testing::internal::GetCapturedStdout();
        return effect;
    }
};

std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const char* effectName(UciDuringSearch effect) {
    switch (effect) {
        case UciDuringSearch::GOES_ON: return "GOES_ON";
        case UciDuringSearch::STOPS: return "STOPS";
        case UciDuringSearch::QUITS: return "QUITS";
    }
    return "?";
}

}  // namespace

// Each command word, in a running search and in one that has ended and waits for "stop"
// (an infinite or pondering search), pondering or not. A command that runs after the
// search is left pending in uciInput for the command loop; words before a command are
// skipped, the first of them reported.
TEST_F(UciDuringSearchTable, EachCommandGoesOnStopsOrQuits) {
    struct Case {
        const char* line;
        bool pondering, running;
        UciDuringSearch effect;
        bool pending;            // left in uciInput to run after the search
        const char* output;
        bool ponderingAfter;
    };
    using E = UciDuringSearch;
    const Case cases[] = {
        {"isready", false, true, E::GOES_ON, false, "readyok\n", false},
        {"isready", true, false, E::GOES_ON, false, "readyok\n", true},
        {"   isready  ", false, true, E::GOES_ON, false, "readyok\n", false},
        {"stop", false, true, E::STOPS, false, "", false},
        {"stop", true, true, E::STOPS, false, "", true},
        {"stop", false, false, E::STOPS, false, "", false},
        {"quit", false, true, E::QUITS, false, "", false},
        {"quit", true, false, E::QUITS, false, "", true},
        {"go depth 3", false, true, E::STOPS, true, "", false},
        {"go infinite", true, true, E::STOPS, true, "", true},
        {"position startpos moves e2e4", false, true, E::STOPS, true, "", false},
        {"setoption name Ponder value true", false, true, E::STOPS, true, "", false},
        {"ucinewgame", false, true, E::STOPS, true, "", false},
        {"uci", false, true, E::STOPS, true, "", false},
        {"debug on", false, true, E::GOES_ON, false, "", false},
        {"register later", false, true, E::GOES_ON, false, "", false},
        // A pondering search goes on with its clock; one that ended waits no longer.
        {"ponderhit", true, true, E::GOES_ON, false, "", false},
        {"ponderhit", true, false, E::STOPS, false, "", true},
        // Not pondering: nothing to act on.
        {"ponderhit", false, true, E::GOES_ON, false, "", false},
        {"ponderhit", false, false, E::GOES_ON, false, "", false},
        {"", false, true, E::GOES_ON, false, "", false},
        {"foo", false, true, E::GOES_ON, false, "info string unknown command: foo\n", false},
        {"Stop", false, true, E::GOES_ON, false, "info string unknown command: Stop\n", false},
        {"foo bar stop", false, true, E::STOPS, false, "info string unknown command: foo\n", false},
        {"foo isready", false, true, E::GOES_ON, false, "info string unknown command: foo\nreadyok\n", false},
        {"foo quit", true, true, E::QUITS, false, "info string unknown command: foo\n", true},
        {"foo position startpos", false, true, E::STOPS, true, "info string unknown command: foo\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.line + "' pondering " + std::to_string(c.pondering) + " running " +
                     std::to_string(c.running));
        settleReport();
        uciSearch = UciSearch{};
        uciSearch.pondering = c.pondering;
        uciSearch.running = c.running;
        std::string output;
        const UciDuringSearch effect = during(c.line, &output);
        EXPECT_EQ(effectName(effect), effectName(c.effect));
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(uciSearch.pondering, c.ponderingAfter);
        EXPECT_EQ(uciInput.pending, c.pending);
        if (c.pending) {
            // The command loop's next read takes the same line, without reading.
            ASSERT_TRUE(readLine(uciInput) == LineRead::LINE);
            EXPECT_STREQ(uciLine, c.line);
            EXPECT_FALSE(uciInput.pending);
        }
    }
}

// "ponderhit" turns a pondering search into one on the clock of its "go": the budget
// counted from the "go", unless the search is an infinite one or had no time limit.
TEST_F(UciDuringSearchTable, PonderhitStartsThePonderClock) {
    struct Case {
        uint64_t budget;
        bool infinite;
        bool limited;
    };
    const Case cases[] = {{700, false, true}, {0, false, false}, {700, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.budget) + (c.infinite ? " infinite" : ""));
        uciSearch = UciSearch{};
        uciSearch.pondering = uciSearch.running = true;
        uciSearch.ponderBudget = c.budget;
        uciSearch.infinite = c.infinite;
        searchLimits = SearchLimits{};
        searchLimits.infinite = true;
        board.searchStartMs = 0 - 250ull;   // the stopped stopwatch reads 0: 250 ms have passed
        std::string output;
        EXPECT_TRUE(during("ponderhit", &output) == UciDuringSearch::GOES_ON);
        EXPECT_FALSE(uciSearch.pondering);
        EXPECT_EQ(searchLimits.infinite, !c.limited);
        // The budget runs from "go ponder": the 250 ms spent pondering count.
        if (c.limited) EXPECT_EQ(searchLimits.timeMs, c.budget);
        board.searchStartMs = 0;
    }
}

// A search under the UCI hooks, standard input a pipe: at the first check every waiting
// line is read through uciInput; "isready" is answered during the search, and a line
// that ends it leaves it with its best move.
class UciSearchInput : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        initSettings();
        newGame();
        searchHooks = &UCI_SEARCH_HOOKS;
        pollInterval = UCI_POLL_INTERVAL;
        resetLineInput(uciInput);
        uciSearch = UciSearch{};
    }
    void TearDown() override {
        uciSearch = UciSearch{};
        searchLimits = SearchLimits{};
        initSettings();
    }

    PipedStdin input;
};

TEST_F(UciSearchInput, LinesDuringAnInfiniteSearch) {
    // The input ends after the lines: the end is all that stops a search the lines do
    // not stop, and a search that waits for "stop" after all cannot hang the test.
    struct Case {
        const char* lines;
        bool goesOn;            // runUciSearch: the program goes on after the search
        const char* lastLine;   // uciLine after the search
        bool pending;
        const char* before;     // written before "bestmove"
    };
    const Case cases[] = {
        {"stop\n", true, "stop", false, ""},
        {"isready\nstop\n", true, "stop", false, "readyok\n"},
        {"debug on\nisready\nstop\nisready\n", true, "stop", false, "readyok\n"},
        {"position startpos moves e2e4\n", true, "position startpos moves e2e4", true, ""},
        {"quit\n", false, "quit", false, ""},
        {"", false, "", false, ""},
        {"isready\n", false, "", false, "readyok\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        input.renew();
        resetLineInput(uciInput);
        input.send(c.lines);
        input.endInput();
        UciLimits go;
        go.infinite = true;
        go.nodes = 50 * UCI_POLL_INTERVAL;   // a bound should the lines not stop it
        testing::internal::CaptureStdout();
        const bool goesOn = runUciSearch(go);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(goesOn, c.goesOn);
        // Stopped at the first check; the nodes after it only run out the current node.
        EXPECT_GE(board.nodeCount, static_cast<uint64_t>(UCI_POLL_INTERVAL));
        EXPECT_LT(board.nodeCount, static_cast<uint64_t>(UCI_POLL_INTERVAL) + 5000);
        EXPECT_STREQ(uciLine, c.lastLine);
        EXPECT_EQ(uciInput.pending, c.pending);
        // The lines after the one that ended the search stay in the input.
        const std::string lines = c.lines;
        const size_t taken = std::strlen(c.lastLine) == 0 ? lines.size() : lines.find(c.lastLine) +
                                                                             std::strlen(c.lastLine) + 1;
        EXPECT_EQ(input.waiting(), static_cast<int>(lines.size() - taken));
        // What the lines wrote among the search's info lines, then the best move last.
        std::string answers, last;
        for (const std::string& line : outputLines(output)) {
            if (line.rfind("info ", 0) != 0 && line.rfind("bestmove ", 0) != 0) answers += line + "\n";
            last = line;
        }
        EXPECT_EQ(answers, c.before) << output;
        EXPECT_EQ(last.rfind("bestmove ", 0), 0u) << output;
        if (c.pending) {
            ASSERT_TRUE(readLine(uciInput) == LineRead::LINE);
            EXPECT_STREQ(uciLine, c.lastLine);
        }
    }
}
