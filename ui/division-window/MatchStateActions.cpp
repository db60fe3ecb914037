#include "ui/division-window/MatchStateActions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "core/division/division.h"
#include "core/division/text.h"
#include "core/states/matchstates.h"
#include "platform/platform.h"
#include "ui/dialogs/StateDialogs.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/PageParts.h"

namespace statepages {

namespace {

bool Exists(const TDivisionContext& context, int m) {
    if (m >= 1 && m <= context.Div().MatchCount()) return true;
    platform::Beep();
    return false;
}

// Sets the state through the division's one change; a refusal is shown. True when it passed
// (changed or not); *changed says whether the division changed.
bool Apply(TDivisionContext& context, int m, const MatchStateRequest& request, bool& changed) {
    Outcome done = Outcome::Success();
    changed = context.ChangeDivision({TDivisionChange::MatchStateChanged, m}, [&](Division& div) {
        bool did = false;
        done = SetMatchState(div, m, request, &did);
        return did;
    });
    if (!done)
        platform::ShowMessage(platform::MsgKind::Warning, QString::fromStdString(done.message()));
    return done.ok();
}

QString MatchText(const TDivisionContext& context, int m) {
    const Division& div = context.Div();
    return pageparts::TeamsText(div, div.Match(m).HomeTeam, div.Match(m).AwayTeam);
}

}  // namespace

bool AwardMatch(TDivisionContext& context, int m) {
    if (!Exists(context, m)) return false;
    const Division& div = context.Div();
    TfrmAward dialog(&context.Window());
    dialog.Show(QString::fromStdString(div.TeamNameUtf8(div.Match(m).HomeTeam)),
                QString::fromStdString(div.TeamNameUtf8(div.Match(m).AwayTeam)),
                div.States.OfMatch(m));
    bool changed = false;
    dialog.OnOK = [&] {
        MatchStateRequest request;
        request.State =
            dialog.rbAway->isChecked() ? MatchState::AwardedAway : MatchState::AwardedHome;
        request.WithScore = dialog.cbScore->isChecked();
        request.HomeGoals = dialog.seHome->value();
        request.AwayGoals = dialog.seAway->value();
        request.Reason = ReasonBytes(*dialog.edReason);
        return Apply(context, m, request, changed);
    };
    platform::RunModal(dialog);
    return changed;
}

bool SetMatchStateWithReason(TDivisionContext& context, int m, MatchState state) {
    if (!Exists(context, m)) return false;
    const Division& div = context.Div();
    TfrmStateReason dialog(&context.Window());
    const char* const title =
        state == MatchState::Void        ? QT_TRANSLATE_NOOP("statepages", "Void Match")
        : state == MatchState::Abandoned ? QT_TRANSLATE_NOOP("statepages", "Abandon Match")
                                         : QT_TRANSLATE_NOOP("statepages", "Postpone Match");
    dialog.setWindowTitle(QCoreApplication::translate("statepages", title));
    dialog.lblMatch->setText(MatchText(context, m));
    const TMatchState* before = div.States.OfMatch(m);
    if (before && before->State == state)
        dialog.edReason->setText(FromCp1252(before->Reason.str()));
    bool changed = false;
    dialog.OnOK = [&] {
        MatchStateRequest request;
        request.State = state;
        request.Reason = ReasonBytes(*dialog.edReason);
        return Apply(context, m, request, changed);
    };
    platform::RunModal(dialog);
    return changed;
}

bool ClearMatchState(TDivisionContext& context, int m) {
    if (!Exists(context, m)) return false;
    if (!context.Div().States.OfMatch(m)) {
        platform::Beep();
        return false;
    }
    bool changed = false;
    Apply(context, m, MatchStateRequest{}, changed);
    return changed;
}

}  // namespace statepages
