/*
 * Checks what the player is told when the saves cannot be opened, first with no copy on disk and
 * then with each kind of copy.
 */
#include "run/saves/menu_database_interface.h"
#include "scenes/failure_screen.h"
#include "support/stage_test.h"

namespace corvane::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using FailureScreen = StageTest;

TEST_F(FailureScreen, NamesTheCopiesOfTheSavesThatAreKeptAndTheWayBack)
{
    const std::filesystem::path file = dataFolder.path / "corvane.db";
    const std::string reason = file.string() + ": the file is damaged";
    // Built anew at each call, so it reflects the copies on disk at that moment.
    const auto told = [&] { return DescribeStartFailure(StartFailure::Saves, reason, file); };
    EXPECT_THAT(told(), AllOf(HasSubstr(reason), HasSubstr("start afresh"), Not(HasSubstr("copy"))));

    // The first copy is still there in the second pass, and the second must be named all the same.
    for (const auto& copy : {MenuDatabaseInterface::StartCopy(file), MenuDatabaseInterface::MigrationCopy(file)}) {
        engine::ReplaceFile(copy, "");
        EXPECT_THAT(told(),
                    AllOf(HasSubstr(reason), HasSubstr(copy.string()), HasSubstr("rename the copy to corvane.db")));
    }
}

} // namespace
} // namespace corvane::test
