// Headless probe of the page engine: lays a report out with the program's
// page setup defaults and writes it as a PDF file and as one PNG image per
// page (96 dots per inch), so the pages can be looked at.
//
//   sonda_paginas resultados CARPETA
//       the results grid of a hot flat surface (600, 120, 80 °F, 0 mi/h,
//       emissivities 0.9 and 0.8, product 1)
//   sonda_paginas informe CARPETA
//       the technical report of the same results, with a report header
//   sonda_paginas grafica CARPETA
//       a chart page with a drawn test chart
//   sonda_paginas configurar CARPETA
//       a picture of the page-setup dialog (CARPETA/configurar.png)
//
// Writes CARPETA/paginas.pdf and CARPETA/pagina-N.png; prints the page count.
// The page setup is read from the user's settings.
#include "flat/CalculoPlanaCaliente.h"
#include "flat/GrillaResultadosPlana.h"
#include "platform/GridModel.h"
#include "reports/DisposicionPagina.h"
#include "reports/InformeTecnico.h"
#include "reports/RenderizadorPagina.h"
#include "reports/frmConfigurarPagina.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Opciones.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>

namespace {

DatosPlanaCaliente Caso()
{
    DatosPlanaCaliente d;
    d.TI = 600;
    d.TS = 120;
    d.TA = 80;
    d.V = 0;
    d.EM = 0.9;
    d.EM1 = 0.8;
    d.TipoAnalisis = 1;
    d.MaterialSA = QStringLiteral("ALUMINIO");
    d.MaterialSD = QStringLiteral("ACERO");
    d.unitTemp = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};
    return d;
}

void LlenarResultados(GridModel &g)
{
    const DatosPlanaCaliente d = Caso();
    g.setFont(QFont(QStringLiteral("Courier New")));
    LlenarGrillaResultadosPlana(g, CalcularPlanaCaliente(d).Registro, d.unitTemp, d.TipoAnalisis);
}

DocumentoPaginas Resultados(const OpcionesDisposicion &o)
{
    GridModel g;
    LlenarResultados(g);
    return DisponerInforme(g, QStringLiteral("Resultados Superficies Planas [1]"), o);
}

DocumentoPaginas Informe(const OpcionesDisposicion &o)
{
    GridModel resultados;
    LlenarResultados(resultados);
    const DatosPlanaCaliente c = Caso();
    InformeTecnico::Datos d;
    d.TipoResultados = QStringLiteral("2");
    d.TipoAnalisis = c.TipoAnalisis;
    d.Valores.MaterialSA = c.MaterialSA;
    d.Valores.MaterialSD = c.MaterialSD;
    d.Valores.TS = c.TS;
    d.Valores.unitTS = QStringLiteral("°F");
    d.Resultados = &resultados;
    d.Vendedor = QStringLiteral("Aislamientos del Norte; Ingeniería");
    d.Comprador = QStringLiteral("Refinería Ejemplo S.A., planta de vapor con un nombre largo que llega al margen derecho de la página");
    d.Trabajo = QStringLiteral("Horno 3");
    d.Fecha = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    GridModel g;
    InformeTecnico::Llenar(g, d);
    return DisponerInforme(g, InformeTecnico::Titulo(QStringLiteral("4")) + QStringLiteral(" [1]"), o);
}

DocumentoPaginas Grafica(const OpcionesDisposicion &o)
{
    QImage img(620, 420, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(60, 20, 540, 360);
    p.setPen(QPen(Qt::blue, 2));
    for (int x = 60; x < 600; x += 4)
        p.drawPoint(x, 380 - static_cast<int>(300.0 * (x - 60) / 540 * (x - 60) / 540));
    p.end();
    return DisponerGrafica(img, 900, QStringLiteral("Temperatura Superficie vs Espesor - Kestran [1]"), o);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: sonda_paginas resultados|informe|grafica|configurar CARPETA\n");
        return 2;
    }
    const QString tipo = QString::fromLocal8Bit(argv[1]);
    const QString carpeta = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(carpeta);
    // The page setup of the settings (the defaults on a first run).
    modTesmora::CargarOpciones();
    if (tipo == QLatin1String("configurar")) {
        frmConfigurarPagina dialogo;
        dialogo.setAttribute(Qt::WA_DeleteOnClose, false);
        dialogo.show();
        QApplication::processEvents();
        return dialogo.grab().save(carpeta + QStringLiteral("/configurar.png")) ? 0 : 1;
    }
    try {
        const OpcionesDisposicion o = OpcionesDisposicion::Programa();
        DocumentoPaginas doc;
        if (tipo == QLatin1String("resultados"))
            doc = Resultados(o);
        else if (tipo == QLatin1String("informe"))
            doc = Informe(o);
        else if (tipo == QLatin1String("grafica"))
            doc = Grafica(o);
        else
            return 2;
        NumerarPaginas(doc, o);
        if (!EscribirPdf(doc, carpeta + QStringLiteral("/paginas.pdf")))
            return 1;
        for (qsizetype i = 0; i < doc.paginas.size(); ++i)
            RenderizarPagina(doc.paginas[i], 96).save(carpeta + QStringLiteral("/pagina-%1.png").arg(i + 1));
        std::printf("%lld\n", static_cast<long long>(doc.paginas.size()));
    } catch (const ErrorEjecucion &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
