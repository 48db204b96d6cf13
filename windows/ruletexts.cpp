#include "ruletexts.h"

#include "fieldconversion.h"
#include "slayerrating.h"

#include <QCoreApplication>

#include <string>

namespace {

// Every text the rule can return, for lupdate: each must be exactly the rule's, or it stays
// English in every language (tst_translations drives the window through each of them).
[[maybe_unused]] constexpr const char *ruleTexts[] = {
    QT_TRANSLATE_NOOP("FrmSlayer", "Your rank is: "),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level 1 Grunt"),
    QT_TRANSLATE_NOOP("FrmSlayer", "level 2 Marine"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level 3 Jackal"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level 4 Sarge"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level 5 Elite"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level 6 Capt. Keys"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level 7 Hunter"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level 8 Cortana"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level 9 Platinum Elite"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level 10 Spartan II"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level -1 Noob"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level -2 Kitten"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Level -3 Worse Than Noob"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Too bad to calculate"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Your rank"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Warning"),
    QT_TRANSLATE_NOOP("FrmSlayer", "Max score cannot be 0."),
    QT_TRANSLATE_NOOP("FrmSlayer", "The numbers are too large to rate."),
    QT_TRANSLATE_NOOP("FrmSlayer", "Player score cannot exceed max score."),
    // Split before the digits: lupdate reads a \u escape on past its four hex digits.
    QT_TRANSLATE_NOOP("FrmSlayer",
        "%1 must be a number from -32768\u00A0to\u00A0"
        "32767, such as 22 or 12.5."),
};

QString translated(std::string_view english)
{
    return QCoreApplication::translate("FrmSlayer", std::string(english).c_str());
}

} // namespace

QString translatedRuleText(std::string_view english)
{
    // A rank message is the prefix and a title, each translated on its own.
    if (english.starts_with(rankPrefix))
        return translated(rankPrefix) + translated(english.substr(rankPrefix.size()));
    return translated(english);
}

QString translatedFieldWarning(const QString &label)
{
    return translated(fieldWarning("%1")).arg(label);
}
