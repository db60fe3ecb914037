#include <gtest/gtest.h>

#include <QTableWidget>
#include <memory>
#include <string>

#include "../core/divfile_testutil.h"
#include "division/division.h"
#include "divwindow_testutil.h"
#include "platform/testing/doubles.h"
#include "window/Proc.h"

namespace {

using platform::MsgKind;
using platform::MsgResult;
using testutil::Bytes;
using testutil::ReadBytes;
using testutil::WriteBytes;

// Eight teams: 1 beat 2 and 3 on two dates; team 2 has a deduction dated between them.
std::unique_ptr<Division> Adjusted() {
    auto div = std::make_unique<Division>();
    BuildNewDivision(testutil::SpecWithTeams(8), *div);
    div->Match(1) = {1, 1, 1, 2, 2, 0, 730100};
    div->Match(2) = {2, 1, 1, 3, 1, 0, 730110};
    TAdjustment a;
    a.Team = 2;
    a.Points = -9;
    a.Date = 730105;
    a.Reason.set("administration");
    div->Adjustments = {a};
    return div;
}

class AdjustmentsWindowTest : public testutil::DivisionWindowTest {};

TEST_F(AdjustmentsWindowTest, AnUnreadableBlockIsAnnouncedAndReplacedOnlyWhenAgreed) {
    const std::string path = Save(*Adjusted(), "club.div");
    Bytes bytes = ReadBytes(path);
    bytes.back() ^= 1;  // the block's checksum
    WriteBytes(path, bytes);
    const QString warning = QString::fromStdString(AdjustmentsUnreadableText("club.div"));
    const QString question = "Table data updated ! Do you want to save the changes?";
    const QString replace = QString::fromLatin1(ReplaceAdjustmentsQuestion);

    messages.Expect(MsgKind::Warning, warning);
    Open(path, [&](TfrmProcess& p) {
        EXPECT_TRUE(TheDivision().Adjustments.empty());
        EXPECT_EQ(TheDivision().Match(2).Played, 1);
        TheDivision().TableChanged = true;
        // Declining the replacement keeps the window open and the file as it was.
        messages.Expect(MsgKind::Confirmation, question, MsgResult::Yes);
        messages.Expect(MsgKind::Warning, replace, MsgResult::No);
        EXPECT_FALSE(p.close());
        EXPECT_EQ(ReadBytes(path), bytes);
        messages.Expect(MsgKind::Confirmation, question, MsgResult::Yes);
        messages.Expect(MsgKind::Warning, replace, MsgResult::Yes);
        EXPECT_TRUE(p.close());
    });
    auto back = std::make_unique<Division>();
    ASSERT_TRUE(LoadDivision(path, *back).ok());
    EXPECT_FALSE(back->AdjustmentsUnreadable);
    EXPECT_EQ(back->Match(2).Played, 1);
}

}  // namespace
