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

QString chooseLanguage(const QStringList &uiLanguages)
{
    for (const QString &entry : uiLanguages) {
        // Plain "pt" stands for Brazil's, as QLocale reads it.
        const QLocale locale(entry);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        // A translation named for a territory too (pt_BR) is for that territory alone, so
        // that a desktop in Portugal's Portuguese keeps to English rather than read Brazil's.
        for (const QString &name : KestrineApplication::translatedLanguages()) {
            const QLocale translated(name);
            if (locale.language() == translated.language()
                && (!name.contains(u'_') || locale.territory() == translated.territory()))
                return name;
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
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    setStyle(new DeferredIconStyle);
#endif
    setLanguage(QLocale::system().uiLanguages());
}

QStringList KestrineApplication::translatedLanguages()
{
    return QString::fromLatin1(KESTRINE_LANGUAGES).split(u' ');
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
