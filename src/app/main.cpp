#include "app/frmtovrin.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tovrin::app::prepareApplication();
    tovrin::app::RealServices services;
    tovrin::app::frmTovrin window(services.services());
    window.show();
    return QApplication::exec();
}
