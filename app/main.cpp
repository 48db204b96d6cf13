#include "dialogwindow.h"
#include "frmslayer.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPointer<FrmSlayer> slayer;
    showSingle(slayer);
    return app.exec();
}
