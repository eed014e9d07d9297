// Page layout of report grids and chart pages, checked on the drawing
// operations with the fixed measurer (2 mm a character, 5 mm a line at 10
// points), pictures of known size (logo 20 mm high, footer band 8 mm) and
// letter portrait with 15 mm margins unless a test says otherwise: body top
// T = 15 + 20 + 4 = 39, printable width PW = 186, break limit L = 241.
#include "PaginasPrueba.h"

#include "common/Errores.h"
#include "platform/GridModel.h"
#include "reports/DisposicionPagina.h"
#include "reports/RenderizadorPagina.h"

#include <gtest/gtest.h>

using namespace paginas;

namespace {

// A grid of `filas` × `columnas` whose cell (r, c) holds `texto(r, c)`.
void Llenar(GridModel &g, int filas, int columnas, const std::function<QString(int, int)> &texto)
{
    g.setRows(filas);
    g.setCols(columnas);
    for (int r = 0; r < filas; ++r)
        for (int c = 0; c < columnas; ++c)
            g.setTextMatrix(r, c, texto(r, c));
}

void Titulo(GridModel &g, int fila, const QString &texto)
{
    for (int c = 0; c < g.Cols(); ++c)
        g.setTextMatrix(fila, c, texto);
    g.setMergeRow(fila, true);
}

}  // namespace

TEST(DisposicionPagina, UnaBandaCuandoTodoCabe)
{
    GridModel g;
    Llenar(g, 2, 3, [](int r, int c) { return QStringLiteral("r%1c%2").arg(r).arg(c); });
    const DocumentoPaginas d = DisponerInforme(g, QStringLiteral("Informe [1]"), Opciones());
    ASSERT_EQ(d.paginas.size(), 1);
    EXPECT_EQ(d.caption, QStringLiteral("Vista Preliminar - [Informe [1]]"));
    const QVector<Texto> t = Textos(d.paginas[0]);
    ASSERT_EQ(t.size(), 6);
    // Each column is 4 characters + 2 blanks = 12 mm. Columns 0 and 1 left
    // aligned (the default), column 2 right aligned.
    EXPECT_DOUBLE_EQ(t[0].x, 15);
    EXPECT_DOUBLE_EQ(t[0].y, 39);
    EXPECT_DOUBLE_EQ(t[1].x, 27);
    EXPECT_DOUBLE_EQ(t[2].x, 39 + 12 - 8);
    EXPECT_DOUBLE_EQ(t[3].y, 44);
    // The frame is on the page.
    EXPECT_TRUE(Buscar(Textos(d.paginas[0], true), QStringLiteral("PELVANOR S.A.")));
}

TEST(DisposicionPagina, DosBandasConUnaFuenteGrande)
{
    OpcionesDisposicion o = Opciones();
    o.pagina.Fuente.Tamano = 20;  // 4 mm a character, 10 mm a line
    GridModel g;
    Llenar(g, 3, 4, [](int r, int c) { return QString(15, QChar(u'A' + c)) + QString::number(r).left(0); });
    Titulo(g, 0, QStringLiteral("TITULO"));
    const DocumentoPaginas d = DisponerInforme(g, QStringLiteral("x"), o);
    // Columns of (15 + 2) × 4 = 68 mm: two fit in 186, the third does not.
    ASSERT_EQ(d.paginas.size(), 2);
    for (int p = 0; p < 2; ++p) {
        const QVector<Texto> t = Textos(d.paginas[p]);
        ASSERT_EQ(t.size(), 5) << p;  // the title and two columns of two rows
        EXPECT_EQ(t[0].texto, QStringLiteral("TITULO"));
        EXPECT_TRUE(t[0].negrita);
        EXPECT_DOUBLE_EQ(t[0].x, 15 + (186 - 24) / 2.0);  // centred between the margins
    }
    const QVector<Texto> b2 = Textos(d.paginas[1]);
    EXPECT_EQ(b2[1].texto, QString(15, u'C'));
    EXPECT_DOUBLE_EQ(b2[1].x, 15 + 68 - 60);  // column 2, right aligned
    EXPECT_EQ(b2[2].texto, QString(15, u'D'));
    EXPECT_DOUBLE_EQ(b2[2].y, 39 + 10);
}

TEST(DisposicionPagina, ColumnasQueEntranEnElMargenYOcultas)
{
    GridModel g;
    // Column 0: 86 + 2 blanks = 176 mm; column 1: 8 + 2 = 20 mm; 176 + 10 = 186
    // fits as half of it, no wider than the right margin, may reach into it.
    Llenar(g, 1, 3, [](int, int c) { return QString(c == 0 ? 86 : 8, u'x'); });
    g.setColWidth(2, 0);  // hidden: prints nothing
    g.setTextMatrix(0, 2, QStringLiteral("oculta"));
    DocumentoPaginas d = DisponerInforme(g, QString(), Opciones());
    EXPECT_EQ(d.paginas.size(), 1);
    EXPECT_EQ(Textos(d.paginas[0]).size(), 2);
    // A column of 40 mm must end within PW: with 176 mm before it, it goes to
    // a band of its own.
    g.setTextMatrix(0, 1, QString(18, u'x'));
    d = DisponerInforme(g, QString(), Opciones());
    EXPECT_EQ(d.paginas.size(), 2);
    // One column wider than the page is a band of its own.
    g.setTextMatrix(0, 0, QString(120, u'x'));
    d = DisponerInforme(g, QString(), Opciones());
    EXPECT_EQ(d.paginas.size(), 2);
}

TEST(DisposicionPagina, SaltoExactamenteEnElLimite)
{
    // Bottom margin 17 mm: L = 279 - 17 - 15 - 8 = 239 = T + 40 lines.
    OpcionesDisposicion o = Opciones();
    o.pagina.MargenInferior = 17;
    GridModel g;
    Llenar(g, 42, 1, [](int r, int) { return QStringLiteral("f%1").arg(r); });
    // In the preview a row that ends exactly at the limit lets the next one
    // stay on the page.
    DocumentoPaginas d = DisponerInforme(g, QString(), o);
    ASSERT_EQ(d.paginas.size(), 2);
    EXPECT_EQ(Textos(d.paginas[0]).size(), 41);
    EXPECT_DOUBLE_EQ(Textos(d.paginas[1])[0].y, 39);
    // On paper it goes to the next page.
    o.enPapel = true;
    d = DisponerInforme(g, QString(), o);
    ASSERT_EQ(d.paginas.size(), 2);
    EXPECT_EQ(Textos(d.paginas[0]).size(), 40);
    EXPECT_EQ(Textos(d.paginas[1]).first().texto, QStringLiteral("f40"));
}

TEST(DisposicionPagina, TituloDeTresLineasNecesitaCuatro)
{
    // Rows before the title leave y = 39 + 5k; the title's empty line adds 5;
    // it fits when y + 4 × 5 <= 241.
    for (const auto &[filasAntes, enPrimera] : {std::pair{35, true}, std::pair{36, false}}) {
        GridModel g;
        Llenar(g, filasAntes + 2, 1, [](int r, int) { return QStringLiteral("f%1").arg(r); });
        Titulo(g, filasAntes, QStringLiteral("UNO\r\nDOS\r\nTRES"));
        const DocumentoPaginas d = DisponerInforme(g, QString(), Opciones());
        const QVector<Texto> p1 = Textos(d.paginas[0]);
        EXPECT_EQ(Buscar(p1, QStringLiteral("UNO")) != nullptr, enPrimera) << filasAntes;
        if (!enPrimera) {
            ASSERT_EQ(d.paginas.size(), 2);
            const QVector<Texto> p2 = Textos(d.paginas[1]);
            // On the new page: the empty line, then the three lines.
            EXPECT_DOUBLE_EQ(Buscar(p2, QStringLiteral("UNO"))->y, 44);
            EXPECT_DOUBLE_EQ(Buscar(p2, QStringLiteral("TRES"))->y, 54);
        } else {
            EXPECT_DOUBLE_EQ(Buscar(p1, QStringLiteral("UNO"))->y, 39 + 5 * 35 + 5);
        }
    }
}

TEST(DisposicionPagina, TituloQueNuncaCabeSeImprimeEnPaginaNueva)
{
    QStringList lineas;
    for (int i = 0; i < 60; ++i)
        lineas << QStringLiteral("L%1").arg(i);
    GridModel g;
    Llenar(g, 4, 2, [](int r, int c) { return QStringLiteral("%1%2").arg(r).arg(c); });
    Titulo(g, 0, lineas.join(QStringLiteral("\r\n")));  // the first row
    Titulo(g, 2, lineas.join(QStringLiteral("\r\n")));  // a later one
    const DocumentoPaginas d = DisponerInforme(g, QString(), Opciones());
    // Each title runs past the limit, so the row after it starts a new page.
    ASSERT_EQ(d.paginas.size(), 4);
    EXPECT_DOUBLE_EQ(Buscar(Textos(d.paginas[0]), QStringLiteral("L0"))->y, 39);
    EXPECT_EQ(Textos(d.paginas[1]).first().texto, QStringLiteral("10"));
    const QVector<Texto> p3 = Textos(d.paginas[2]);
    EXPECT_EQ(p3.first().texto, QStringLiteral("L0"));
    EXPECT_DOUBLE_EQ(p3.first().y, 44);  // after its empty line
    EXPECT_EQ(Textos(d.paginas[3]).first().texto, QStringLiteral("30"));
}

TEST(DisposicionPagina, MargenesAbsurdosNoDetienenLaDisposicion)
{
    GridModel g;
    Llenar(g, 6, 2, [](int r, int c) { return QStringLiteral("%1%2").arg(r).arg(c); });
    Titulo(g, 0, QStringLiteral("TITULO"));
    Titulo(g, 3, QStringLiteral("OTRO"));
    for (float margen : {400.0f, -300.0f, 1.0e6f}) {
        OpcionesDisposicion o = Opciones();
        o.pagina.MargenSuperior = o.pagina.MargenInferior = o.pagina.MargenIzquierdo = o.pagina.MargenDerecho = margen;
        const DocumentoPaginas d = DisponerInforme(g, QString(), o);
        EXPECT_GE(d.paginas.size(), 1) << margen;
        EXPECT_LE(d.paginas.size(), 20) << margen;
    }
}

TEST(DisposicionPagina, NegritaAlineacionYCamposDeEtiqueta)
{
    GridModel g;
    g.setRows(4);
    g.setCols(4);
    g.setTag(QStringLiteral(".;Empresa que estudia;Cliente con un nombre muy largo que no cabe en la linea de la pagina;"));
    g.setTextMatrix(0, 0, QStringLiteral("Vendedor"));
    g.setTextMatrix(0, 1, QStringLiteral("en pantalla"));
    g.setRowData(0, 1);
    g.setColData(1, 2);
    g.setTextMatrix(1, 0, QStringLiteral("Cliente"));
    g.setRowData(1, 2);
    g.setTextMatrix(2, 2, QStringLiteral("exacto"));
    g.setTextMatrix(2, 3, QStringLiteral("RECOMENDADO"));
    g.setTextMatrix(2, 1, QStringLiteral("exacto"));
    g.setTextMatrix(3, 0, QStringLiteral("Espesor"));
    g.setTextMatrix(3, 2, QStringLiteral("1.5"));
    g.setRowData(3, -3);
    OpcionesDisposicion o = Opciones();
    o.pagina.Alineacion = 0;  // right
    const QVector<Texto> t = Textos(DisponerInforme(g, QString(), o).paginas[0]);

    // Widths: col 0 "Vendedor" 8 + 2 = 20 mm; col 1 "exacto" 6 + 2 = 16 (the
    // tag-field cells are not measured); col 2 "exacto" 16; col 3 26.
    const Texto *vendedor = Buscar(t, QStringLiteral("Empresa que estudia"));
    ASSERT_TRUE(vendedor);
    EXPECT_DOUBLE_EQ(vendedor->x, 35);  // from the column's left edge
    EXPECT_FALSE(Buscar(t, QStringLiteral("en pantalla")));
    // Cut after the character that crosses the right margin at 201: room 166
    // mm = 83 characters, the 84th is printed too.
    const Texto *cliente = nullptr;
    for (const Texto &x : t)
        if (x.texto.startsWith(QStringLiteral("Cliente con")))
            cliente = &x;
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->texto.size(), qMin<qsizetype>(84, QStringLiteral("Cliente con un nombre muy largo que no cabe en la linea de la pagina").size()));
    // Right alignment of column 0.
    EXPECT_DOUBLE_EQ(Buscar(t, QStringLiteral("Vendedor"))->x, 15 + 20 - 16);
    EXPECT_DOUBLE_EQ(Buscar(t, QStringLiteral("Cliente"))->x, 15 + 20 - 14);
    // Heading words bold in columns 2 and 3, not in column 1.
    for (const Texto &x : t) {
        if (x.texto == QStringLiteral("exacto"))
            EXPECT_EQ(x.negrita, x.x > 15 + 36) << x.x;
        if (x.texto == QStringLiteral("RECOMENDADO"))
            EXPECT_TRUE(x.negrita);
    }
    // A bold row prints every column bold.
    EXPECT_TRUE(Buscar(t, QStringLiteral("Espesor"))->negrita);
    EXPECT_TRUE(Buscar(t, QStringLiteral("1.5"))->negrita);
}

TEST(DisposicionPagina, AlineacionFueraDeRangoDejaVaciasLasColumnas01)
{
    GridModel g;
    Llenar(g, 1, 3, [](int, int c) { return QStringLiteral("c%1").arg(c); });
    OpcionesDisposicion o = Opciones();
    o.pagina.Alineacion = 1;
    QVector<Texto> t = Textos(DisponerInforme(g, QString(), o).paginas[0]);
    ASSERT_EQ(t.size(), 3);
    EXPECT_DOUBLE_EQ(t[0].x, 15 + 2);  // centred in 8 mm
    EXPECT_DOUBLE_EQ(t[2].x, 15 + 8 + 8 + 4);
    o.pagina.Alineacion = 5;
    t = Textos(DisponerInforme(g, QString(), o).paginas[0]);
    ASSERT_EQ(t.size(), 1);
    EXPECT_DOUBLE_EQ(t[0].x, 15 + 4);  // column 2 starts where column 0 did
}

TEST(DisposicionPagina, CampoQueFaltaEsError9)
{
    GridModel g;
    g.setRows(1);
    g.setCols(2);
    g.setTag(QStringLiteral(".;a;b;"));
    g.setRowData(0, 7);
    g.setColData(1, 7);
    EXPECT_EQ(prueba::NumeroDeError([&] { DisponerInforme(g, QString(), Opciones()); }), 9);
}

TEST(DisposicionPagina, SaltoDeLineaEnUnaCeldaVuelveAlBordeDelPapel)
{
    GridModel g;
    Llenar(g, 1, 1, [](int, int) { return QStringLiteral("uno\r\ndos"); });
    const QVector<Texto> t = Textos(DisponerInforme(g, QString(), Opciones()).paginas[0]);
    ASSERT_EQ(t.size(), 2);
    EXPECT_DOUBLE_EQ(t[1].x, 0);
    EXPECT_DOUBLE_EQ(t[1].y, 44);
}

TEST(DisposicionPagina, NumerosDePagina)
{
    GridModel g;
    Llenar(g, 90, 1, [](int r, int) { return QString::number(r); });
    DocumentoPaginas d = DisponerInforme(g, QString(), Opciones());
    ASSERT_EQ(d.paginas.size(), 3);
    NumerarPaginas(d, Opciones());
    const Texto *n = Buscar(Textos(d.paginas[1]), QStringLiteral("Página 2 de 3"));
    ASSERT_TRUE(n);
    EXPECT_DOUBLE_EQ(n->x, 216 - 15 - 13 * 1.6);
    EXPECT_DOUBLE_EQ(n->y, 256);
}

TEST(DisposicionPagina, PaginaDeGrafica)
{
    // 600 × 400 pixels = 158.75 × 105.83 mm; a left margin of 900 twips
    // (15.875 mm), of which a third is cut: 153.46 mm wide on the page.
    QImage grafica(600, 400, QImage::Format_RGB32);
    grafica.fill(Qt::white);
    for (int x = 300; x < 310; ++x)
        for (int y = 0; y < 400; ++y)
            grafica.setPixel(x, y, qRgb(255, 0, 0));
    const QString caption = QStringLiteral("Temperatura vs Espesor - Kestran [2]");
    const DocumentoPaginas d = DisponerGrafica(grafica, 900, caption, Opciones());
    ASSERT_EQ(d.paginas.size(), 1);
    EXPECT_EQ(d.caption, QStringLiteral("Vista Preliminar - [") + caption + u']');
    const QVector<Texto> t = Textos(d.paginas[0]);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].texto, QStringLiteral("Pelvanor S.A."));
    EXPECT_DOUBLE_EQ(t[0].x, (216 - 13 * 2) / 2.0);  // centred on the paper
    EXPECT_TRUE(t[0].negrita);
    EXPECT_EQ(t[1].texto, QStringLiteral("Temperatura vs Espesor "));
    EXPECT_DOUBLE_EQ(t[1].x, (216 - 23 * 2) / 2.0);
    EXPECT_DOUBLE_EQ(t[1].y, 49);
    EXPECT_EQ(t[2].texto, QStringLiteral(" Kestran"));
    EXPECT_DOUBLE_EQ(t[2].y, 54);

    const OperacionPagina &img = d.paginas[0].operaciones.last();
    ASSERT_EQ(img.tipo, OperacionPagina::Tipo::Imagen);
    const double pw = 158.75 - 15.875 / 3;
    EXPECT_NEAR(img.posicion.x(), (216 - pw) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(img.posicion.y(), 69);  // one empty line, two lines, two empty lines
    EXPECT_NEAR(img.tamano.width(), pw, 1e-9);
    EXPECT_NEAR(img.tamano.height(), 105.8333, 1e-3);
    // The chart's white lets the background through (AND), its red stays red.
    EXPECT_EQ(img.imagen.pixel(10, 200), qRgb(0, 200, 255));
    EXPECT_EQ(img.imagen.pixel(300 - 20 + 2, 200), qRgb(0, 0, 0));  // red AND cyan

    // A chart wider than the paper without the left margin starts at it.
    const QImage ancha(1000, 100, QImage::Format_RGB32);
    const DocumentoPaginas d2 = DisponerGrafica(ancha, 0, caption, Opciones());
    EXPECT_DOUBLE_EQ(d2.paginas[0].operaciones.last().posicion.x(), 15);
}

TEST(DisposicionPagina, TitulosDeGrafica)
{
    EXPECT_EQ(LineasTituloGrafica(QStringLiteral("A - B [1]")), (QStringList{QStringLiteral("A "), QStringLiteral(" B")}));
    EXPECT_EQ(LineasTituloGrafica(QStringLiteral("Solo")), QStringList{QStringLiteral("Solo")});
}

TEST(DisposicionPagina, CampoDeMuchasLineasSigueEnLaPaginaSiguiente)
{
    // A header row (label in column 0, tag field 1 in column 1) after one
    // plain row, its field 50 one-letter lines: the lines start at 44, 5 mm
    // apart. A page takes every line that ends above the break limit; the
    // rest go on at the body top of the next page, below its frame, and the
    // row after the field follows its last line.
    QStringList lineas;
    for (int i = 0; i < 50; ++i)
        lineas << QString(QChar(i < 26 ? u'A' + i : u'a' + (i - 26)));
    GridModel g;
    g.setRows(3);
    g.setCols(2);
    g.setTagFields({QStringLiteral("."), lineas.join(QStringLiteral("\r\n"))});
    g.setTextMatrix(0, 0, QStringLiteral("Fecha"));
    g.setTextMatrix(1, 0, QStringLiteral("Cliente"));
    g.MarcarFilaCampo(1, 1);
    g.setTextMatrix(2, 0, QStringLiteral("Trabajo"));

    struct Caso {
        bool enPapel;
        double altoSuperficie;
        int enPrimera;          // lines on page 1
        double limite, pieTop;  // break limit and footer band top
    } casos[] = {
        // Preview, letter: L = 241; line i ends at 49 + 5i <= 241 for i <= 38.
        {false, 0, 39, 241, 256},
        // Paper 270 mm high: L = 232; 49 + 5i <= 232 for i <= 36.
        {true, 270, 37, 232, 247},
    };
    for (const Caso &k : casos) {
        OpcionesDisposicion o = Opciones();
        o.enPapel = k.enPapel;
        o.altoSuperficie = k.altoSuperficie;
        DocumentoPaginas d = DisponerInforme(g, QString(), o);
        ASSERT_EQ(d.paginas.size(), 2) << k.enPapel;
        const QVector<Texto> p1 = Textos(d.paginas[0]);
        const QVector<Texto> p2 = Textos(d.paginas[1]);
        // Every line once, in order: page 1 then page 2, at column 1 (column
        // 0 is "Cliente" and 2 blanks, 18 mm).
        QStringList impresas;
        for (const QVector<Texto> *p : {&p1, &p2})
            for (const Texto &t : *p)
                if (t.x == 33)
                    impresas << t.texto;
        EXPECT_EQ(impresas, lineas) << k.enPapel;
        const auto y = [](const QVector<Texto> &p, const QString &t) {
            const Texto *x = Buscar(p, t);
            return x ? x->y : -1.0;
        };
        EXPECT_DOUBLE_EQ(y(p1, lineas[k.enPrimera - 1]), 44 + 5 * (k.enPrimera - 1)) << k.enPapel;
        EXPECT_EQ(y(p1, lineas[k.enPrimera]), -1.0) << k.enPapel;
        // The rest from the body top, then the next row.
        EXPECT_DOUBLE_EQ(y(p2, lineas[k.enPrimera]), 39) << k.enPapel;
        EXPECT_DOUBLE_EQ(y(p2, lineas[49]), 39 + 5 * (49 - k.enPrimera)) << k.enPapel;
        EXPECT_DOUBLE_EQ(y(p2, QStringLiteral("Trabajo")), 39 + 5 * (50 - k.enPrimera)) << k.enPapel;
        // Nothing in the footer band but the frame's own texts, on either
        // page; page 2 has its frame.
        for (const QVector<Texto> *p : {&p1, &p2})
            for (const Texto &t : *p)
                EXPECT_LE(t.y + 5, k.limite) << t.texto.toStdString() << ' ' << t.y;
        EXPECT_DOUBLE_EQ(y(Textos(d.paginas[1], true), QStringLiteral("PELVANOR S.A.")), k.pieTop) << k.enPapel;
        // The page numbers count the extra page.
        NumerarPaginas(d, o);
        EXPECT_TRUE(Buscar(Textos(d.paginas[1]), QStringLiteral("Página 2 de 2")));
    }
}

TEST(DisposicionPagina, UnaFilaCuyaLineaLlegariaAlPieVaALaPaginaSiguiente)
{
    // A report font of 72 points (36 mm a line here) under a 20 mm top
    // margin: T = 20 + 20 + 4 = 44, L = 279 - 15 - 20 - 8 = 236, the footer
    // band from 256. Rows start at 44 + 36k; the sixth (k = 5) starts at 224,
    // above the limit, but would end at 260, in the footer band. It goes on
    // page 2 at the body top, a tag-field row with its label, and the next
    // row follows it.
    struct Caso {
        const char *nombre;
        bool campo;  // row 5 is a header row: label in column 0, tag field 1 in column 1
    } casos[] = {{"simple", false}, {"campo", true}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        GridModel g;
        Llenar(g, 7, 2, [](int r, int c) { return c == 0 ? QString(QChar(u'A' + r)) : QString(); });
        g.setTagFields({QStringLiteral("."), QStringLiteral("x")});
        if (k.campo)
            g.MarcarFilaCampo(5, 1);
        OpcionesDisposicion o = Opciones();
        o.pagina.MargenSuperior = 20;
        o.pagina.Fuente.Tamano = 72;
        const DocumentoPaginas d = DisponerInforme(g, QString(), o);
        ASSERT_EQ(d.paginas.size(), 2);
        const QVector<Texto> p1 = Textos(d.paginas[0]), p2 = Textos(d.paginas[1]);
        ASSERT_TRUE(Buscar(p1, QStringLiteral("E")));
        EXPECT_DOUBLE_EQ(Buscar(p1, QStringLiteral("E"))->y, 188);
        EXPECT_FALSE(Buscar(p1, QStringLiteral("F")));
        ASSERT_TRUE(Buscar(p2, QStringLiteral("F")));
        EXPECT_DOUBLE_EQ(Buscar(p2, QStringLiteral("F"))->y, 44);
        if (k.campo) {
            ASSERT_TRUE(Buscar(p2, QStringLiteral("x")));
            EXPECT_DOUBLE_EQ(Buscar(p2, QStringLiteral("x"))->y, 44);
        }
        EXPECT_DOUBLE_EQ(Buscar(p2, QStringLiteral("G"))->y, 80);
        for (const QVector<Texto> *p : {&p1, &p2})
            for (const Texto &t : *p)
                EXPECT_LE(t.y + 36, 256) << t.texto.toStdString();
    }
}

TEST(DisposicionPagina, UnaFilaDeCampoCuyaPrimeraLineaPasaElLimiteVaALaPaginaSiguiente)
{
    // With the report font of 10 points: row r starts at 39 + 5r, so row 40
    // starts at 239, above the limit L = 241. A plain row stays there, as
    // the limit allows; a header row there would end at 244, below the
    // limit, and goes on page 2 as every further line of its field would,
    // its label with it.
    for (const bool campo : {false, true}) {
        SCOPED_TRACE(campo);
        GridModel g;
        Llenar(g, 43, 2, [](int r, int c) { return c == 0 ? QStringLiteral("f%1").arg(r) : QString(); });
        g.setTagFields({QStringLiteral("."), QStringLiteral("campo")});
        if (campo)
            g.MarcarFilaCampo(40, 1);
        const DocumentoPaginas d = DisponerInforme(g, QString(), Opciones());
        ASSERT_EQ(d.paginas.size(), 2);
        const QVector<Texto> p1 = Textos(d.paginas[0]), p2 = Textos(d.paginas[1]);
        EXPECT_DOUBLE_EQ(Buscar(p1, QStringLiteral("f39"))->y, 234);
        if (campo) {
            EXPECT_FALSE(Buscar(p1, QStringLiteral("f40")));
            EXPECT_DOUBLE_EQ(Buscar(p2, QStringLiteral("f40"))->y, 39);
            EXPECT_DOUBLE_EQ(Buscar(p2, QStringLiteral("campo"))->y, 39);
            EXPECT_DOUBLE_EQ(Buscar(p2, QStringLiteral("f41"))->y, 44);
        } else {
            EXPECT_DOUBLE_EQ(Buscar(p1, QStringLiteral("f40"))->y, 239);
            EXPECT_DOUBLE_EQ(Buscar(p2, QStringLiteral("f41"))->y, 39);
        }
    }
}

TEST(DisposicionPagina, UnaLineaQueNoCabeNiArribaSeImprimeAhi)
{
    // 500 points: a 250 mm line never fits between T = 39 and L = 241. Each
    // row is printed at the body top of a page of its own, so the pages stay
    // as many as the rows.
    GridModel g;
    Llenar(g, 3, 1, [](int r, int) { return QString(QChar(u'A' + r)); });
    OpcionesDisposicion o = Opciones();
    o.pagina.Fuente.Tamano = 500;
    const DocumentoPaginas d = DisponerInforme(g, QString(), o);
    ASSERT_EQ(d.paginas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QVector<Texto> p = Textos(d.paginas[i]);
        ASSERT_EQ(p.size(), 1) << i;
        EXPECT_EQ(p[0].texto, QString(QChar(u'A' + i)));
        EXPECT_DOUBLE_EQ(p[0].y, 39);
    }
}

TEST(DisposicionPagina, UnaHojaDebeTenerSitioParaElMarcoYUnaLinea)
{
    // The frame reaches 126.4 mm right of the left margin here: the contact
    // line of 79 characters in Arial 8 (1.6 mm each), wider than the first
    // footer line (3.7 + 2 + 13 × 1.6 + 2 + 17 × 1.6 + 2 + 33 × 1.6 = 110.5)
    // and the logo (90 - 15 = 75). With 15 mm margins the sheet must be
    // 156.4 mm wide. One line (5 mm at 10 points, 36 at 72) must fit between
    // T = 39 and L = height - 38: at 10 points the sheet must be 82 mm high.
    struct Caso {
        double ancho, alto;
        double tamano;
        double altoSuperficie;
        bool cabe;
    } casos[] = {
        {216, 279, 10, 0, true},     {216, 356, 10, 0, true},     {279, 216, 10, 0, true},
        {156.4, 279, 10, 0, true},   {156.3, 279, 10, 0, false},  {216, 82, 10, 0, true},
        {216, 81.9, 10, 0, false},   {216, 113, 72, 0, true},     {216, 112.9, 72, 0, false},
        {216, 279, 10, 81.9, false},  // a printer whose printable height is too small
        {105, 74, 10, 0, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(testing::Message() << k.ancho << " x " << k.alto << " at " << k.tamano);
        OpcionesDisposicion o = Opciones();
        o.papel = QSizeF(k.ancho, k.alto);
        o.altoSuperficie = k.altoSuperficie;
        o.pagina.Fuente.Tamano = k.tamano;
        EXPECT_EQ(HojaInsuficiente(o).isEmpty(), k.cabe);
    }
    OpcionesDisposicion o = Opciones();
    o.papel = QSizeF(105, 74);
    EXPECT_EQ(HojaInsuficiente(o), QStringLiteral("La hoja elegida (105 × 74 mm) es demasiado pequeña para los márgenes "
                                                  "y el marco de la página: elija una hoja mayor o márgenes menores."));
}

TEST(DisposicionPagina, CadaConfiguracionQueSeLeeCabeEnSuPropiaHoja)
{
    // With the program's pictures and measurer: the widest margins the
    // settings keep (left + right 100 mm, twice the top plus the bottom
    // 150 mm), either paper and orientation, fonts from 1 to 72 points: the
    // preview's and the page setup's own sheet always take the pages.
    const struct {
        float superior, inferior, izquierdo, derecho;
    } margenes[] = {{15, 15, 15, 15}, {10, 10, 50, 50}, {10, 130, 0, 100}, {70, 10, 100, 0}, {50, 50, 10, 10}};
    for (const auto &mg : margenes)
        for (const std::int32_t papel : {1, 5})
            for (const std::int32_t orientacion : {1, 2})
                for (const double tamano : {1.0, 10.0, 72.0}) {
                    OpcionesDisposicion o;
                    o.pagina.MargenSuperior = mg.superior;
                    o.pagina.MargenInferior = mg.inferior;
                    o.pagina.MargenIzquierdo = mg.izquierdo;
                    o.pagina.MargenDerecho = mg.derecho;
                    o.pagina.TamanoPapel = papel;
                    o.pagina.Orientacion = orientacion;
                    o.pagina.Fuente.Tamano = tamano;
                    EXPECT_EQ(HojaInsuficiente(o), QString())
                        << mg.superior << '/' << mg.inferior << '/' << mg.izquierdo << '/' << mg.derecho << ' ' << papel
                        << ' ' << orientacion << ' ' << tamano;
                }
    // The small sheets a print dialog offers: A5 either way and A6 lying
    // take them with 15 mm margins; A6 standing (75 mm between the margins)
    // and A7 do not.
    const struct {
        QPageSize::PageSizeId hoja;
        bool apaisada, cabe;
    } hojas[] = {{QPageSize::A5, false, true}, {QPageSize::A5, true, true},  {QPageSize::A6, true, true},
                 {QPageSize::A6, false, false}, {QPageSize::A7, false, false}, {QPageSize::A7, true, false}};
    for (const auto &h : hojas) {
        OpcionesDisposicion o;
        o.papel = PapelDeLaHoja(QPageSize(h.hoja), h.apaisada);
        o.enPapel = true;
        EXPECT_EQ(HojaInsuficiente(o).isEmpty(), h.cabe) << QPageSize(h.hoja).name().toStdString() << ' ' << h.apaisada;
    }
}

TEST(DisposicionPagina, UnTituloMasAnchoQueLaHojaSeParteEntreLosMargenes)
{
    // Ten words of 9 letters: 99 characters, 198 mm. On a sheet 148 mm wide
    // (PW = 118) centring it would run it off both edges: it is broken after
    // the sixth word (59 characters, 118 mm) and each piece centred. On
    // letter it fits the sheet (216 mm) and stays one line, centred
    // between the margins as ever, reaching into them.
    const QString palabra = QStringLiteral("abcdefghi");
    const QString titulo = QStringList(10, palabra).join(u' ');
    GridModel g;
    Llenar(g, 2, 1, [](int, int) { return QStringLiteral("x"); });
    Titulo(g, 0, titulo);
    {
        OpcionesDisposicion o = Opciones();
        o.papel = QSizeF(148, 210);
        const QVector<Texto> t = Textos(DisponerInforme(g, QString(), o).paginas[0]);
        ASSERT_EQ(t.size(), 3);
        EXPECT_EQ(t[0].texto, QStringList(6, palabra).join(u' '));
        EXPECT_DOUBLE_EQ(t[0].x, 15);
        EXPECT_EQ(t[1].texto, QStringList(4, palabra).join(u' '));
        EXPECT_DOUBLE_EQ(t[1].x, 15 + (118 - 78) / 2.0);
        EXPECT_DOUBLE_EQ(t[1].y, t[0].y + 5);
        EXPECT_TRUE(t[0].negrita && t[1].negrita);
        EXPECT_DOUBLE_EQ(t[2].y, t[1].y + 5);  // the next row below the title
    }
    const QVector<Texto> t = Textos(DisponerInforme(g, QString(), Opciones()).paginas[0]);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].texto, titulo);
    EXPECT_DOUBLE_EQ(t[0].x, 15 + (186 - 198) / 2.0);
}
