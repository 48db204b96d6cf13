#include "kestrineapplication.h"

#include "accessiblefactory.h"
#include "caretprimer.h"
#include "deferrediconstyle.h"
#include "gtkbridge.h"
#include "titlebar.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// What the mends must change before Qt loads its platform and theme plugins.
int &beforeQt(int &argc)
{
    GtkBridge::leaveToQt();
    return argc;
}

// The translated languages: translations/kestrine_<name>.ts, built into the program. Portuguese
// is Brazil's only, so that a desktop in Portugal's keeps to English rather than read Brazil's.
struct Translated
{
    QLocale::Language language;
    QLocale::Territory territory;
    const char *name;
};
constexpr Translated translatedLanguages[] = {
    {QLocale::German, QLocale::AnyTerritory, "de"},
    {QLocale::French, QLocale::AnyTerritory, "fr"},
    {QLocale::Spanish, QLocale::AnyTerritory, "es"},
    {QLocale::Italian, QLocale::AnyTerritory, "it"},
    {QLocale::Portuguese, QLocale::Brazil, "pt_BR"},
};

QString chooseLanguage(const QStringList &uiLanguages)
{
    for (const QString &entry : uiLanguages) {
        // Plain "pt" stands for Brazil's, as QLocale reads it.
        const QLocale locale(entry);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        for (const Translated &translated : translatedLanguages) {
            if (locale.language() == translated.language
                && (translated.territory == QLocale::AnyTerritory
                    || locale.territory() == translated.territory))
                return QString::fromLatin1(translated.name);
        }
    }
    return QStringLiteral("en");
}

} // namespace

KestrineApplication::KestrineApplication(int &argc, char **argv)
    : QApplication(beforeQt(argc), argv)
{
    QAccessible::installFactory(screenReaderInterface);
    QAccessible::installFactory(TitleBar::accessibleInterface);
    installEventFilter(new CaretPrimer(this));
    setStyle(new DeferredIconStyle);
    setLanguage(QLocale::system().uiLanguages());
}

QString KestrineApplication::setLanguage(const QStringList &uiLanguages)
{
    removeTranslator(&m_programTexts);
    removeTranslator(&m_qtTexts);
    const QString language = chooseLanguage(uiLanguages);
    if (language == u"en")
        return language;
    if (m_programTexts.load(QStringLiteral(":/i18n/kestrine_") + language))
        installTranslator(&m_programTexts);
    // Qt's own, for the OK button and the fields' context menu, where Debian's
    // qt6-translations-l10n is installed; without it those stay English.
    if (m_qtTexts.load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTexts);
    return language;
}
