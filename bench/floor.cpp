// The floor that Kestrine's start is measured against: the least that any Qt Widgets program
// with text pays, one window showing one line in a label.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Choose Game Type"));
    label.setWindowTitle(QStringLiteral("Floor"));
    label.show();
    return app.exec();
}
