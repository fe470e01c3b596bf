// Choosing the search from each front end: the strong search's table is made when it is
// chosen, before any search, so that no search spends its clock on taking the memory.
#include <gtest/gtest.h>

#include "frontend/inifile.h"
#include "frontend/linereader.h"
#include "frontend/xboard.h"
#include "search/searchparams.h"
#include "search/transtable.h"
#include "testsupport.h"
#include "util/platform.h"

namespace {

// Runs one xboard line as the command loop does.
void runXboardLine(const char* line) {
    char word[WORD_SIZE];
    ASSERT_TRUE(setCommandLine(line, word));
    bool skip = false;
    EXPECT_TRUE(xboardCommand(word, &skip));
}

// Each test starts with no table, as a program does before its first strong search; the
// table in use goes back afterwards.
class SearchChoice : public testing::Test {
protected:
    void SetUp() override {
        initEngineOnce();
        saved = tableMemory;
        savedType = searchType;
        tableMemory = {nullptr, 0};
    }
    void TearDown() override {
        platformFreeLarge(tableMemory.buckets);
        tableMemory = saved;
        searchType = savedType;
    }
    TableMemory saved{};
    SearchType savedType = SearchType::CLASSIC;
};

}  // namespace

TEST_F(SearchChoice, EachFrontEndMakesTheTableWhenTheStrongSearchIsChosen) {
    struct Case {
        const char* how;
        void (*choose)(bool strong);
    };
    const Case cases[] = {
        {"chooseSearch", [](bool strong) { chooseSearch(strong ? SearchType::STRONG : SearchType::CLASSIC); }},
        {"xboard option",
         [](bool strong) { runXboardLine(strong ? "option Search=strong" : "option Search=classic"); }},
        {"ini line", [](bool strong) { applyIniLine(strong ? "SEARCH strong" : "SEARCH classic"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        platformFreeLarge(tableMemory.buckets);
        tableMemory = {nullptr, 0};
        c.choose(false);
        EXPECT_EQ(searchType, SearchType::CLASSIC);
        EXPECT_EQ(tableMemory.buckets, nullptr) << "the classic search has no table";
        c.choose(true);
        EXPECT_EQ(searchType, SearchType::STRONG);
        ASSERT_NE(tableMemory.buckets, nullptr);
        EXPECT_EQ(tableBucketCount(), bucketsForMegabytes(tableMegabytes()));
        // Chosen again, the table stays as it is: its entries are not cleared.
        TableBucket* const made = tableMemory.buckets;
        storeTable(0x123456789ABCDEF0ULL, 0, Move{}, 11, 0, 3, Bound::EXACT);
        c.choose(true);
        EXPECT_EQ(tableMemory.buckets, made);
        TableHit hit{};
        EXPECT_TRUE(probeTable(0x123456789ABCDEF0ULL, 0, &hit));
    }
}
