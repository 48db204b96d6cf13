#include "kestrineapplication.h"

#include "accessiblefactory.h"
#include "caretprimer.h"
#include "deferrediconstyle.h"
#include "gtkbridge.h"
#include "titlebar.h"
#include "waylandshutdown.h"
#include "wrappedlinestyle.h"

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

// A language as the desktop names it ("pt_PT.UTF-8", "zh_TW", "sr@latin") or in BCP 47's form
// ("zh-Hant-HK"): the language in lower case, and the script and the territory where given.
struct LanguageTag
{
    QString language;
    QString script;
    QString territory;
};

LanguageTag parseLanguage(QString name)
{
    // The codeset and the modifier say nothing of the texts' language.
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    const QStringList parts = name.split(u'_');
    LanguageTag tag;
    tag.language = parts.first().toLower();
    // Hebrew's code before ISO 639 changed it, which old locales and Java still give.
    if (tag.language == u"iw")
        tag.language = QStringLiteral("he");
    for (const QString &part : parts.sliced(1)) {
        if (part.size() == 4)
            tag.script = part.left(1).toUpper() + part.sliced(1).toLower();
        else
            tag.territory = part.toUpper();
    }
    return tag;
}

// Chinese is written in Traditional characters in Taiwan, Hong Kong and Macao and in Simplified
// ones elsewhere, Singapore included.
QString chineseScript(const LanguageTag &tag)
{
    if (!tag.script.isEmpty())
        return tag.script;
    static const QStringList traditional
        = {QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO")};
    return traditional.contains(tag.territory) ? QStringLiteral("Hant") : QStringLiteral("Hans");
}

// A translation named for a language alone (de) is for every territory that speaks it. One named
// for a territory too (pt_BR) is for that territory alone: the desktop's plain "pt" is Portugal's
// Portuguese, as its own translations are, and a Portuguese desktop keeps to English rather than
// read Brazil's. Chinese ones are named for a territory whose script they are written in, and are
// for every territory that writes it.
bool translationFor(const LanguageTag &translation, const LanguageTag &desktop)
{
    if (translation.language != desktop.language)
        return false;
    if (translation.territory.isEmpty())
        return true;
    if (desktop.language == u"zh")
        return chineseScript(translation) == chineseScript(desktop);
    return translation.territory == desktop.territory;
}

QString chooseLanguage(const QStringList &desktopLanguages)
{
    for (const QString &entry : desktopLanguages) {
        const LanguageTag desktop = parseLanguage(entry);
        if (desktop.language == u"en" || desktop.language == u"c" || desktop.language == u"posix")
            break;
        for (const QString &name : KestrineApplication::translatedLanguages()) {
            if (translationFor(parseLanguage(name), desktop))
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
    setStyle(new WrappedLineStyle(new DeferredIconStyle));
#else
    setStyle(new WrappedLineStyle);
#endif
    setLanguage(desktopLanguages());
}

// The event loop has ended for good; Qt's platform goes after this.
KestrineApplication::~KestrineApplication()
{
    takeUpWaylandReads();
}

QStringList KestrineApplication::desktopLanguages()
{
    // As Qt reads them for QLocale::system(). Its uiLanguages() is not the list itself: it adds
    // what each Qt reckons follows from it, and Qt 6.11 adds each language alone, so that pt-PT
    // brings "pt", which QLocale reads as Brazil's.
    if (const QString languages = qEnvironmentVariable("LANGUAGE"); !languages.isEmpty())
        return languages.split(u':', Qt::SkipEmptyParts);
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QString locale = qEnvironmentVariable(variable); !locale.isEmpty())
            return {locale};
    }
    return {};
}

QStringList KestrineApplication::translatedLanguages()
{
    return QString::fromLatin1(KESTRINE_LANGUAGES).split(u' ');
}

QString KestrineApplication::setLanguage(const QStringList &desktopLanguages)
{
    removeTranslator(&m_programTexts);
    removeTranslator(&m_qtTexts);
    const QString language = chooseLanguage(desktopLanguages);
    m_language = language;
    // The windows read from the right in Arabic and Hebrew whether or not Qt's own translation is
    // there to say so (its QT_LAYOUT_DIRECTION), and from the left again after. Set explicitly,
    // the direction stays as set when a translator comes or goes.
    setLayoutDirection(QLocale(language).textDirection());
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
