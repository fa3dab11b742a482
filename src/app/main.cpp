#include "app/frmtovrin.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tovrin::app::closeOnTerminationSignals();
    QApplication application(argc, argv);
    tovrin::app::prepareApplication();
    tovrin::app::RealServices services;
    tovrin::app::frmTovrin window(services.services());
    services.prepareSoundAfterFirstFrame(window);
    tovrin::app::routeTerminationSignalsTo(window);
    window.show();
    return QApplication::exec();
}
