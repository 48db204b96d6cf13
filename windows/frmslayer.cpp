#include "frmslayer.h"

#include "dialogwindow.h"
#include "fieldconversion.h"
#include "ruletexts.h"
#include "showmessage.h"
#include "slayerrating.h"
#include "twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <string>
#include <utility>
#include <variant>

FrmSlayer::FrmSlayer(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmSlayer"));
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget *client = setUpDialogWindow(this, tr("Slayer"), twipsSize(3960, 2790));

    Label5 = addHeading(
        client, "Label5", twipsRect(120, 120, 3735, 255), tr("Enter Information"), 9.75);
    Label1
        = addControl<QLabel>(client, "Label1", twipsRect(120, 480, 1095, 255), tr("Player Score"));
    txtplscore = addControl<QLineEdit>(client, "txtplscore", twipsRect(1320, 480, 1215, 285));
    CmdClear
        = addControl<QPushButton>(client, "CmdClear", twipsRect(2760, 480, 975, 495), tr("Clear"));
    Label2 = addControl<QLabel>(client, "Label2", twipsRect(120, 840, 1215, 255), tr("Max Score"));
    cbomax = addControl<QLineEdit>(client, "cbomax", twipsRect(1320, 840, 1215, 285));
    Label3 = addControl<QLabel>(client, "Label3", twipsRect(120, 1200, 1095, 255), tr("Kills"));
    txtkills = addControl<QLineEdit>(client, "txtkills", twipsRect(1320, 1200, 1215, 285));
    Label4 = addControl<QLabel>(client, "Label4", twipsRect(120, 1560, 1095, 255), tr("Deaths"));
    txtdeaths = addControl<QLineEdit>(client, "txtdeaths", twipsRect(1320, 1560, 1215, 285));
    CmdRank = addControl<QPushButton>(
        client, "CmdRank", twipsRect(120, 2040, 1455, 495), tr("Rank Me"));
    CmdExit
        = addControl<QPushButton>(client, "CmdExit", twipsRect(1560, 2040, 1455, 495), tr("Exit"));

    // A screen reader names each field by the label beside it.
    Label1->setBuddy(txtplscore);
    Label2->setBuddy(cbomax);
    Label3->setBuddy(txtkills);
    Label4->setBuddy(txtdeaths);

    setFocusOrder({txtplscore, cbomax, txtkills, txtdeaths, CmdRank, CmdExit, CmdClear});
    txtplscore->setFocus();

    QMenuBar *bar = addMenuBar(this);
    mnufile = addMenu(bar, "mnufile", tr("File"));
    mnuexit = addMenuItem(mnufile, "mnuexit", tr("Exit"));
    mnuHelp = addMenu(bar, "mnuHelp", tr("Help"));
    mnuslayerrate = addMenuItem(mnuHelp, "mnuslayerrate", tr("Running Slayer Rating"));

    connect(CmdRank, &QPushButton::clicked, this, &FrmSlayer::CmdRank_Click);
    connect(CmdClear, &QPushButton::clicked, this, &FrmSlayer::CmdClear_Click);
    connect(CmdExit, &QPushButton::clicked, this, &FrmSlayer::CmdExit_Click);
    connect(mnuexit, &QAction::triggered, this, &FrmSlayer::mnuexit_Click);
    connect(mnuslayerrate, &QAction::triggered, this, &FrmSlayer::mnuslayerrate_Click);
}

void FrmSlayer::CmdRank_Click()
{
    const std::string player = txtplscore->text().toStdString();
    const std::string max = cbomax->text().toStdString();
    const std::string kills = txtkills->text().toStdString();
    const std::string deaths = txtdeaths->text().toStdString();
    const auto converted = convertFields({player, max, kills, deaths});

    if (const auto *bad = std::get_if<SlayerField>(&converted)) {
        const auto [edit, label] = [&]() -> std::pair<QLineEdit *, const QLabel *> {
            switch (*bad) {
            case SlayerField::Kills:
                return {txtkills, Label3};
            case SlayerField::MaxScore:
                return {cbomax, Label2};
            case SlayerField::Deaths:
                return {txtdeaths, Label4};
            case SlayerField::PlayerScore:
                break;
            }
            return {txtplscore, Label1};
        }();
        showMessage(
            translatedFieldWarning(label->text()), translatedRuleText(warningCaption), this);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return;
    }

    if (const RankOutcome outcome = rateSlayer(std::get<SlayerScores>(converted)))
        showMessage(translatedRuleText(outcome->text), translatedRuleText(outcome->caption), this);
}

void FrmSlayer::CmdClear_Click()
{
    txtplscore->clear();
    txtkills->clear();
    txtdeaths->clear();
    cbomax->clear();
    txtplscore->setFocus(Qt::OtherFocusReason);
}

void FrmSlayer::CmdExit_Click()
{
    hide();
}

void FrmSlayer::mnuexit_Click()
{
    hide();
}

void FrmSlayer::mnuslayerrate_Click()
{
    showMessage(tr("Type in the scores you get after a multiplayer game of Halo in the Post Game "
                   "Carnage Report."),
        tr("Information"), this);
}
