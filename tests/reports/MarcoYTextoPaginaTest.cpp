// Paper sizes, page measures, the page frame and the text routines of the
// page engine, with the fixed measurer of PaginasPrueba.h (2 mm a character,
// 5 mm a line at 10 points).
#include "PaginasPrueba.h"

#include "platform/GridModel.h"
#include "reports/GeometriaPagina.h"
#include "reports/MarcoPagina.h"
#include "reports/RutinasTexto.h"

#include <QFontInfo>
#include <gtest/gtest.h>

using namespace paginas;

TEST(GeometriaPagina, TamanoDelPapelPorCodigos)
{
    struct Caso {
        int papel, orientacion;
        double w, h;
    } casos[] = {
        {1, 1, 216, 279}, {5, 1, 216, 356}, {5, 2, 356, 216}, {1, 2, 279, 216},
        {3, 1, 216, 356},  // any code but 1 is legal
        {1, 0, 216, 279}, {1, 7, 216, 279},  // any orientation but 2 is portrait
    };
    for (const Caso &c : casos) {
        const QSizeF s = TamanoPapelMm(c.papel, c.orientacion);
        EXPECT_DOUBLE_EQ(s.width(), c.w) << c.papel << "/" << c.orientacion;
        EXPECT_DOUBLE_EQ(s.height(), c.h) << c.papel << "/" << c.orientacion;
    }
}

TEST(GeometriaPagina, PapelDeLaHojaDeUnTrabajo)
{
    // Letter and legal as the page setup gives them, so the job's pages are
    // the preview's; another paper at its own size; landscape turned.
    struct Caso {
        QPageSize::PageSizeId papel;
        bool apaisada;
        double w, h;
    } casos[] = {
        {QPageSize::Letter, false, 216, 279}, {QPageSize::Letter, true, 279, 216},
        {QPageSize::Legal, false, 216, 356},  {QPageSize::Legal, true, 356, 216},
        {QPageSize::A4, false, 210, 297},     {QPageSize::A4, true, 297, 210},
    };
    for (const Caso &c : casos) {
        const QSizeF s = PapelDeLaHoja(QPageSize(c.papel), c.apaisada);
        EXPECT_NEAR(s.width(), c.w, 1e-9) << c.papel << "/" << c.apaisada;
        EXPECT_NEAR(s.height(), c.h, 1e-9) << c.papel << "/" << c.apaisada;
    }
    // The measures of such a sheet, with the page setup's margins.
    const ConfiguracionPagina c;
    const MedidasPagina m = CalcularMedidas(c, 20, 8, 0, QSizeF(297, 210));
    EXPECT_DOUBLE_EQ(m.PW, 267);
    EXPECT_DOUBLE_EQ(m.L, 172);
    EXPECT_DOUBLE_EQ(m.PieTop, 187);
}

TEST(GeometriaPagina, MedidasDeCartaVertical)
{
    const ConfiguracionPagina c;  // letter portrait, 15 mm margins
    const MedidasPagina m = CalcularMedidas(c, 20, 8);
    EXPECT_DOUBLE_EQ(m.PW, 186);
    EXPECT_DOUBLE_EQ(m.T, 39);
    EXPECT_DOUBLE_EQ(m.L, 241);  // a top margin above the footer band
    EXPECT_DOUBLE_EQ(m.PieTop, 256);
    // On a printer the printable height takes the place of the paper's.
    EXPECT_DOUBLE_EQ(CalcularMedidas(c, 20, 8, 270).L, 232);
}

TEST(GeometriaPagina, ImagenesDelProgramaEnSusTamanos)
{
    const ImagenesPagina &i = ImagenesPagina::Programa();
    EXPECT_EQ(i.Logo.size(), QSize(335, 64));
    EXPECT_EQ(i.Fondo.size(), QSize(1033, 707));
    EXPECT_EQ(i.Icono.size(), QSize(14, 14));
    // 335 px at 96 per inch = 8863.5 hundredths of a mm, held as 8864.
    EXPECT_DOUBLE_EQ(i.AnchoLogo, 88.64);
    EXPECT_DOUBLE_EQ(i.AltoLogo, 16.93);
    EXPECT_DOUBLE_EQ(i.AltoPie, 8.47);
    EXPECT_DOUBLE_EQ(i.AnchoIcono, 3.70);
}

TEST(GeometriaPagina, LasFuentesDeLasPaginasExisten)
{
    // Courier New and Arial must resolve to their metric twins, or every page
    // measure of the program changes.
    EXPECT_EQ(QFontInfo(FuenteQt(FuenteTexto{QStringLiteral("Courier New"), 10})).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QFontInfo(FuenteQt(FuenteTexto{QStringLiteral("Arial"), 8})).family(), QStringLiteral("Liberation Sans"));
    // Courier New is fixed pitch: 0.6 em a character, 10 pt = 3.528 mm.
    const MedidorReferencia &m = MedidorReferencia::Instancia();
    EXPECT_NEAR(m.Ancho(FuenteTexto{}, QStringLiteral("ABCDEFGHIJ")), 10 * 0.6 * 10 * 25.4 / 72, 0.01);
}

TEST(MarcoPagina, PosicionesEnCartaVertical)
{
    const MedidorFijo medidor;
    ConfiguracionPagina c;
    c.Fuente.Negrita = true;
    LienzoPagina l(medidor, QSizeF(216, 279));
    l.Fuente = c.Fuente;
    l.CurrentX = 42;
    l.CurrentY = 77;
    // The height passed is not used: the footer follows the surface.
    DibujarMarcoPagina(l, c, ImagenesFijas(), 15, 15, 186, 123);

    const auto &ops = l.PaginaActual().operaciones;
    ASSERT_GE(ops.size(), 3);
    // Logo centred between the paper's left edge and the area's right end.
    EXPECT_EQ(ops[0].tipo, OperacionPagina::Tipo::Imagen);
    EXPECT_DOUBLE_EQ(ops[0].posicion.x(), 55.5);
    EXPECT_DOUBLE_EQ(ops[0].posicion.y(), 15);
    EXPECT_EQ(ops[0].tamano, QSizeF(90, 20));
    // Background from below the logo to the footer band's top, margin to margin.
    EXPECT_EQ(ops[1].posicion, QPointF(15, 35));
    EXPECT_EQ(ops[1].tamano, QSizeF(186, 221));
    // Footer logo on the band's top.
    EXPECT_EQ(ops[2].posicion, QPointF(15, 256));

    const QVector<Texto> t = Textos(l.PaginaActual(), true);
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].texto, QStringLiteral("PELVANOR S.A."));
    EXPECT_TRUE(t[0].negrita);
    EXPECT_EQ(t[0].fuente, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(t[0].x, 20.7);  // footer logo + 2
    EXPECT_DOUBLE_EQ(t[0].y, 256);
    EXPECT_FALSE(t[1].negrita);
    EXPECT_DOUBLE_EQ(t[1].x, 20.7 + 13 * 1.6 + 2);
    EXPECT_DOUBLE_EQ(t[2].x, t[1].x + t[1].texto.size() * 1.6 + 2);
    EXPECT_EQ(t[3].texto, TextoContacto());
    EXPECT_DOUBLE_EQ(t[3].x, 15);
    EXPECT_DOUBLE_EQ(t[3].y, 256 + 4 + 0.5);  // one Arial 8 line and half a mm lower

    // The rule 1 mm above the footer band.
    const OperacionPagina &regla = ops.last();
    EXPECT_EQ(regla.tipo, OperacionPagina::Tipo::Linea);
    EXPECT_EQ(regla.posicion, QPointF(15, 255));
    EXPECT_EQ(regla.fin, QPointF(201, 255));
    EXPECT_EQ(regla.color, QColor(Qt::black));

    // Position as before; the report font's name and size with bold off.
    EXPECT_DOUBLE_EQ(l.CurrentX, 42);
    EXPECT_DOUBLE_EQ(l.CurrentY, 77);
    EXPECT_EQ(l.Fuente.Nombre, QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(l.Fuente.Tamano, 10);
    EXPECT_FALSE(l.Fuente.Negrita);
    EXPECT_DOUBLE_EQ(l.DrawWidth, kGrosorMarco);
}

TEST(MarcoPagina, ElPieSigueLaAlturaDeLaSuperficie)
{
    const MedidorFijo medidor;
    const ConfiguracionPagina c;
    LienzoPagina l(medidor, QSizeF(216, 270));  // a printer's printable area
    DibujarMarcoPagina(l, c, ImagenesFijas(), 15, 15, 186, 249);
    EXPECT_EQ(l.PaginaActual().operaciones.last().posicion, QPointF(15, 246));
}

TEST(RutinasTexto, AnchoDeColumnasEnLaPagina)
{
    const MedidorFijo medidor;
    LienzoPagina l(medidor, QSizeF(216, 279));
    GridModel g;
    g.setRows(3);
    g.setCols(2);
    g.setTextMatrix(0, 0, QStringLiteral("UN TITULO MUY LARGO"));
    g.setTextMatrix(0, 1, QStringLiteral("UN TITULO MUY LARGO"));
    g.setMergeRow(0, true);
    g.setTextMatrix(1, 0, QStringLiteral("abc"));
    g.setTextMatrix(1, 1, QStringLiteral("campo de etiqueta largo"));
    g.setRowData(1, 1);
    g.setColData(1, 1);
    g.setTextMatrix(2, 0, QStringLiteral("abcde"));
    std::vector<float> anchos{1, 2, 3, 4};
    std::int16_t espacio = -3;
    CalcularAnchoColumnas(l, anchos, g, espacio);
    EXPECT_EQ(espacio, 0);
    ASSERT_EQ(anchos.size(), 2u);
    EXPECT_FLOAT_EQ(anchos[0], 10);  // "abcde"; the title is not measured
    EXPECT_FLOAT_EQ(anchos[1], 0);   // only a tag-field cell
    espacio = 2;
    CalcularAnchoColumnas(l, anchos, g, espacio);
    EXPECT_FLOAT_EQ(anchos[0], 14);
    EXPECT_FLOAT_EQ(anchos[1], 4);
}

TEST(RutinasTexto, AjustarTextoSigueEnLaLineaSiguienteSinPerderNada)
{
    const QString kFamilia = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString kBandera = QStringLiteral("\U0001F1EA\U0001F1F8");
    const MedidorFijo medidor;
    const ConfiguracionPagina c;  // right margin 15: the line may run to x = 201
    const auto L = [](std::initializer_list<const char *> l) {
        QStringList r;
        for (const char *t : l)
            r << QString::fromLatin1(t);
        return r;
    };
    struct Caso {
        double x0;
        QString texto;
        QStringList impresos;
    } casos[] = {
        {202, QStringLiteral("ABC"), {}},                                          // already past the margin
        {201, QStringLiteral("ABC\r\nXY"), L({"A", "B", "C", "X", "Y"})},         // room 0: a character a line
        {195, QStringLiteral("ABC"), L({"ABC"})},                                  // fits whole
        {195, QStringLiteral("ABCDEFG"), L({"ABC", "DEF", "G"})},                  // a word wider than the room
        {185, QStringLiteral("uno dos tres"), L({"uno dos", "tres"})},             // broken at the blank
        {185, QStringLiteral("uno dos  tres cuatro"), L({"uno dos", "tres", "cuatro"})},
        {185, QStringLiteral("uno\r\n\r\ndos"), L({"uno", "", "dos"})},           // an empty line stays
        {195, QString(), {}},
        // Characters as a user sees them are never split: a family of three
        // joined emoji (8 code units, 16 mm here), a flag, a letter with its
        // combining accent.
        {195, QStringLiteral("AB") + kFamilia, QStringList{QStringLiteral("AB"), kFamilia}},
        {201, kFamilia + QStringLiteral("X") + kBandera, QStringList{kFamilia, QStringLiteral("X"), kBandera}},
        {193, QStringLiteral("xe\u0301e\u0301"), QStringList{QStringLiteral("xe\u0301"), QStringLiteral("e\u0301")}},
    };
    for (const Caso &k : casos) {
        LienzoPagina l(medidor, QSizeF(216, 279));
        l.CurrentX = k.x0;
        l.CurrentY = 100;
        AjustarTexto(l, c, k.texto, 216);
        const QVector<Texto> t = Textos(l.PaginaActual());
        QStringList impresos;
        double y = 100;
        for (const Texto &x : t) {
            while (impresos.size() < qRound((x.y - 100) / 5))
                impresos << QString();  // an empty line prints no text
            impresos << x.texto;
            EXPECT_DOUBLE_EQ(x.x, k.x0);
            EXPECT_GE(x.y, y);
            y = x.y;
        }
        EXPECT_EQ(impresos, k.impresos) << k.texto.toStdString();
        EXPECT_DOUBLE_EQ(l.CurrentX, k.x0);
        if (!t.isEmpty())
            EXPECT_DOUBLE_EQ(l.CurrentY, t.last().y);  // the top of the last line
    }
}

TEST(RutinasTexto, AjustarTextoDeDosLineasQuedaEnLaSegunda)
{
    const MedidorFijo medidor;
    const ConfiguracionPagina c;
    LienzoPagina l(medidor, QSizeF(216, 279));
    l.CurrentX = 60;
    l.CurrentY = 100;
    AjustarTexto(l, c, QStringLiteral("primera\r\nsegunda"), 216);
    const QVector<Texto> t = Textos(l.PaginaActual());
    ASSERT_EQ(t.size(), 2);
    EXPECT_DOUBLE_EQ(t[1].x, 60);
    EXPECT_DOUBLE_EQ(t[1].y, 105);
    EXPECT_DOUBLE_EQ(l.CurrentX, 60);
    EXPECT_DOUBLE_EQ(l.CurrentY, 105);
}

TEST(RutinasTexto, NumeroDePaginaAlPieYFuenteIntacta)
{
    const MedidorFijo medidor;
    ConfiguracionPagina c;
    LienzoPagina l(medidor, QSizeF(216, 279));
    l.Fuente = FuenteTexto{QStringLiteral("Courier New"), 10, true, true};
    l.CurrentX = 33;
    l.CurrentY = 44;
    ImprimirNumeroPagina(l, c, 8, QStringLiteral("Página 1 de 2"));
    const QVector<Texto> t = Textos(l.PaginaActual());
    ASSERT_EQ(t.size(), 1);
    EXPECT_DOUBLE_EQ(t[0].x, 216 - 13 * 1.6 - 15);  // ends at the right margin
    EXPECT_DOUBLE_EQ(t[0].y, 279 - 8 - 15);         // top of the footer band
    EXPECT_FALSE(t[0].negrita);
    EXPECT_EQ(l.PaginaActual().operaciones[0].fuente.Tamano, 8);
    EXPECT_FALSE(l.PaginaActual().operaciones[0].fuente.Cursiva);
    EXPECT_DOUBLE_EQ(l.CurrentX, 33);
    EXPECT_DOUBLE_EQ(l.CurrentY, 44);
    // An italic report font stays italic after the number.
    EXPECT_TRUE(l.Fuente.Cursiva);
    EXPECT_TRUE(l.Fuente.Negrita);
}
