#include "ui/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    stablematch::Form1 form;
    QObject::connect(&form, &stablematch::Form1::programEndRequested, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    form.show();
    return QApplication::exec();
}
