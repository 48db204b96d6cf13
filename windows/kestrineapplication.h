#pragma once

// The application that the windows run in: a QApplication with what the desktop mends change
// for the whole application rather than for one window, set up once as it is created, and the
// language of the desktop for the program's texts and Qt's own. The windows' kit refuses to build
// a window in any other.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

class KestrineApplication : public QApplication
{
    Q_OBJECT

public:
    KestrineApplication(int &argc, char **argv);
    ~KestrineApplication() override;

    // Takes the first of the desktop's languages that the program speaks, English among them,
    // and loads its translations and Qt's own for the windows built from now on, with the
    // direction its script is read in. Returns its name ("de", "pt_BR"), or "en" where none is
    // translated: the texts then stay as written.
    QString setLanguage(const QStringList &desktopLanguages);
    // The language setLanguage took last.
    QString language() const { return m_language; }
    // The desktop's languages, first to last, as it names them to every program: LANGUAGE's
    // list where it is set ("pt_PT:pt"), else the locale of LC_ALL, LC_MESSAGES or LANG.
    static QStringList desktopLanguages();
    // The languages of translations/kestrine_<name>.ts, built into the program: "de", "pt_BR".
    static QStringList translatedLanguages();

private:
    QString m_language = QStringLiteral("en");
    QTranslator m_programTexts;
    QTranslator m_qtTexts;
};
