// Probe of the single-instance link, for the tests of two processes.
//   sonda_instancia enviar <path>      hands the path to the running instance;
//                                      exit 0 when it took it over, 1 otherwise
//   sonda_instancia recibir <registro> becomes the receiving instance and
//                                      appends every path it gets to <registro>
#include "shell/Inicio.h"
#include "shell/InstanciaUnica.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"enviar")
        return modTesmora::EnviarArchivoInstanciaPrevia(args[2]) ? 0 : 1;
    if (args.size() == 3 && args[1] == u"recibir") {
        const QString registro = args[2];
        modTesmora::ServiciosDeInicio().AbrirArchivoExterno = [registro](const QString &ruta) {
            QFile f(registro);
            if (f.open(QIODevice::Append))
                f.write(ruta.toUtf8() + '\n');
        };
        modTesmora::MarcarVentanaAplicacion();
        if (!modTesmora::EsVentanaAplicacion())
            return 1;
        std::printf("listo\n");
        std::fflush(stdout);
        return app.exec();
    }
    std::fprintf(stderr, "uso: sonda_instancia enviar <ruta> | recibir <registro>\n");
    return 2;
}
