// The technical report of flat surfaces, built from a real results window
// of a known case through the results window's own button.
#include "AyudaPruebasInformes.h"
#include "EntornoInformes.h"

#include "flat/frmResultadosSuperficiesPlanas.h"
#include "platform/GridModel.h"
#include "reports/DisposicionPagina.h"
#include "reports/InformeTecnico.h"
#include "reports/frmImprimirAux.h"
#include "runtime/TextoNumero.h"
#include "shell/ComandosArchivo.h"
#include "shell/Exportar.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using prueba::AlMostrarEncabezado;
using prueba::EntornoInformes;

namespace {

// The two materials passed to the calculation; they reappear in the input rows and in tag fields 4
// and 5.
const QString kSA = QStringLiteral("LÁMINA DE ALUMINIO");
const QString kSD = QStringLiteral("ACERO AL CARBONO OXIDADO");
// The caption starts with this title, and row 1 of the grid holds it in capitals.
const QString kTitulo = QStringLiteral("Informe Técnico - Transferencia de Calor para Superficies Planas (Calor)");

class InformePlana : public EntornoInformes {
protected:
    // 400 °F inside, a design surface of 212 °F shown in °C, 80 °F ambient
    // shown in K, still air, aluminium sheet over oxidised carbon steel.
    frmResultadosSuperficiesPlanas *Resultados(int tipo = 1)
    {
        auto *r = new frmResultadosSuperficiesPlanas;
        // The analysis type picks the product: 1 gives "Mantas Aislantes de 80 kg/m³" and 7 gives
        // "Placa Térmica" in the tests below.
        r->setTipoAnalisis(tipo);
        r->Mostrar();
        const double TI = 400, TS = 212, TA = 80, V = 0, EM = 0.03, EM1 = 0.8;
        const std::int16_t IdSA = 17, IdSD = 1;
        // Display units for the interior, surface and ambient temperatures, in that order: the
        // report shows 212 °F as 100.0 °C and 80 °F as 299.82 K.
        const std::array<QString, 3> u = {QStringLiteral("°F"), QStringLiteral("°C"), QStringLiteral("K")};
        // EXPECT rather than ASSERT, so a failed calculation is reported and the test goes on with
        // whatever the grid holds.
        EXPECT_TRUE(r->RealizarCalculosSP(TI, TS, TA, u, V, EM, EM1, IdSA, IdSD, kSA, kSD));
        return r;
    }

    // Clicks "Informe &Técnico" and answers the header dialog (cancels it
    // when `aceptar` is false); returns the new report window.
    frmImprimirAux *Informe(frmResultadosSuperficiesPlanas *r, bool aceptar, const QString &empresa = QString(),
                            const QString &cliente = QString(), const QString &trabajo = QString())
    {
        // The handler must be in place before the click, because the dialog opens while the
        // button's handler runs.
        AlMostrarEncabezado([=](frmEncabezadoInformes *d) {
            if (aceptar)
                prueba::Aceptar(d, QStringLiteral("13/12/2026"), empresa, cliente, trabajo);
            else
                d->cmdCancelar()->click();
        });
        // Lists the report windows before and after the click. The last window is returned only
        // when exactly one was added; otherwise the result is null, which the callers' ASSERT_NE
        // stops on.
        const auto antes = Ventanas<frmImprimirAux>();
        r->cmdInformeTecnico()->click();
        const auto despues = Ventanas<frmImprimirAux>();
        return despues.size() == antes.size() + 1 ? despues.last() : nullptr;
    }

    // The texts the report's pages print, trimmed; each must hold none of the
    // characters `prohibidos` counts.
    template <typename Contar>
    static QStringList TextosSinProhibidos(frmImprimirAux *w, Contar prohibidos)
    {
        QStringList textos;
        // Lays the report out with the program's options and keeps only the text operations; each
        // failing text is streamed into the message of the failed expectation.
        for (const Pagina &p : DisponerInforme(*w->MSFG(), w->Caption(), OpcionesDisposicion::Programa()).paginas)
            for (const OperacionPagina &op : p.operaciones)
                if (op.tipo == OperacionPagina::Tipo::Texto) {
                    textos << op.texto.trimmed();
                    EXPECT_EQ(prohibidos(op.texto), 0) << op.texto.toStdString();
                }
        return textos;
    }
};

}  // namespace

TEST_F(InformePlana, HotReportWithTheWholeHeader)
{
    frmResultadosSuperficiesPlanas *r = Resultados(1);
    const GridModel &R = *r->MSFG();
    frmImprimirAux *w = Informe(r, true, QStringLiteral("Ingeniería Térmica"), QStringLiteral("Refinería"),
                                QStringLiteral("Horno 3"));
    ASSERT_NE(w, nullptr);
    // No message box was shown while the report was made.
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(mdi->VentanaActiva(), w);
    // The tag of the hot flat report.
    EXPECT_EQ(w->Tag(), QStringLiteral("4"));
    EXPECT_EQ(w->TipoAnalisis(), 1);
    EXPECT_EQ(w->Caption(), kTitulo + QStringLiteral(" - Mantas Aislantes de 80 kg/m³ [1]"));
    EXPECT_TRUE(w->hayEncabezado);
    // The date comes from the one typed into the header dialog.
    EXPECT_EQ(w->Fecha.date(), QDate(2026, 12, 13));

    const GridModel &g = *w->MSFG();
    // 52 rows: titles 0 to 2, header rows 3 to 5, the input title at 6, the product at 7, inputs 8
    // to 15, and blocks at 16, 28 and 40, ending at 40 + 12 = 52.
    ASSERT_EQ(g.Rows(), 52);
    ASSERT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.MergeCells(), GridModel::MergeFree);
    EXPECT_TRUE(g.Formateado());
    EXPECT_EQ(g.TagFields(), (QStringList{".", "Ingeniería Térmica", "Refinería", "Horno 3", kSA, kSD,
                                          "Mantas Aislantes de 80 kg/m³", ""}));

    // Titles.
    for (int c = 0; c < 4; ++c) {
        // Each of the first three rows holds the same text in all four columns.
        EXPECT_EQ(g.TextMatrix(0, c), QStringLiteral("PELVANOR S.A."));
        EXPECT_EQ(g.TextMatrix(1, c), kTitulo.toUpper());
        EXPECT_EQ(g.TextMatrix(2, c),
                  QStringLiteral("PRODUCTO: MANTAS AISLANTES DE 80 kg/m³    FECHA: 13/12/2026\r\n"));
    }
    // Header rows 3 to 5 with fields 1 to 3.
    const char *etiquetas[] = {"Empresa que realiza el estudio:", "Cálculos hechos para:", "Trabajo:"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.RowData(3 + i), i + 1);
        EXPECT_EQ(g.TextMatrix(3 + i, 0), QString::fromUtf8(etiquetas[i]));
        // TextoInforme of a header row gives the tag field that its row data names.
        EXPECT_EQ(g.TextoInforme(3 + i, 1), g.TagField(i + 1));
    }
    EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("Refinería"));
    EXPECT_TRUE(g.MergeRow(6));
    EXPECT_EQ(g.TextMatrix(6, 0), QStringLiteral("DATOS DE ENTRADA"));
    // Product row: field 6, the name as it is.
    EXPECT_EQ(w->AyudaDelProducto, 7);
    EXPECT_EQ(g.RowData(7), 6);
    EXPECT_EQ(g.TextMatrix(7, 0), QStringLiteral("Producto"));
    EXPECT_EQ(g.TextMatrix(7, 1), QStringLiteral("Mantas Aislantes de 80 kg/m³"));
    EXPECT_EQ(g.TextoInforme(7, 1), QStringLiteral("Mantas Aislantes de 80 kg/m³"));
    EXPECT_GT(g.ColData(1), 0);
    EXPECT_EQ(g.ColData(0), 0);
    EXPECT_EQ(g.ColData(2), 0);
    EXPECT_EQ(g.ColData(3), 0);

    // Input data, rows 8 to 15: label, column 1, column 2, field.
    const struct {
        const char *etiqueta;
        QString c1, c2;
        int campo;
    } entrada[] = {
        {"Temperatura Interior", "°F", "400.0", 0},
        {"Temperatura Superficie Aislam. supuesta", "°C", "100.0", 0},  // 212 °F
        {"Temperatura Ambiente", "K", "299.82", 0},                       // 80 °F
        {"Velocidad del Aire", "mi/h", R.TextMatrix(6, 2), 0},
        {"Material Superficie Aislamiento", kSA, "", 4},
        {"Emisividad Superficie Aislamiento", "", "0.03", 0},
        {"Material Superficie Desnuda", kSD, "", 5},
        {"Emisividad Superficie Desnuda", "", "0.8", 0},
    };
    // Column 3 stays empty for every input row; campo is the tag field a row points to, or 0 for
    // none.
    for (int k = 0; k < 8; ++k) {
        const int f = 8 + k;
        EXPECT_EQ(g.TextMatrix(f, 0), QString::fromUtf8(entrada[k].etiqueta)) << f;
        EXPECT_EQ(g.TextMatrix(f, 1), entrada[k].c1) << f;
        EXPECT_EQ(g.TextMatrix(f, 2), entrada[k].c2) << f;
        EXPECT_EQ(g.TextMatrix(f, 3), QString()) << f;
        EXPECT_EQ(g.RowData(f), entrada[k].campo) << f;
    }
    // The material rows 12 and 14 give tag fields 4 and 5.
    EXPECT_EQ(g.TextoInforme(12, 1), kSA);
    EXPECT_EQ(g.TextoInforme(14, 1), kSD);

    // Orientation blocks at rows 16, 28, 40: title, heads, ten values; the
    // ideal value from the results block 2 + 34·n, the practical one 17
    // rows on.
    const char *titulos[] = {"SUPERFICIE PLANA HORIZONTAL CARA HACIA ARRIBA", "SUPERFICIE PLANA VERTICAL",
                             "SUPERFICIE PLANA HORIZONTAL CARA HACIA ABAJO"};
    const struct {
        const char *etiqueta;
        int item;
        const char *unidad;
    } valores[] = {
        {"Temperatura de la Superficie", 2, "°C"},
        {"Temperatura Media", 8, "°F"},
        {"Coeficiente de Conductividad Térmica", 9, "BTU plg/pie² h °F"},
        {"Conductancia de la película de aire", 10, "BTU/pie² h °F"},
        {"ESPESOR DEL AISLAMIENTO", 11, "plg"},
        {"Pérdida de Calor por Radiación", 12, "BTU/pie² h"},
        {"Pérdida de Calor por Convección", 13, "BTU/pie² h"},
        {"Pérdida de Calor Total", 14, "BTU/pie² h"},
        {"Pérdida de Calor Superficie Desnuda", 15, "BTU/pie² h"},
        {"Eficiencia del Aislamiento", 16, "%"},
    };
    // Unlike the cold flat report, the first block here is titled facing up.
    for (int n = 0; n < 3; ++n) {
        const int t = 16 + 12 * n;
        const int base = 2 + 34 * n;
        EXPECT_TRUE(g.MergeRow(t));
        EXPECT_EQ(g.TextMatrix(t, 3), QString::fromUtf8(titulos[n]));
        EXPECT_EQ(g.TipoDeFila(t + 1), GridModel::TipoFila::Encabezado);
        EXPECT_EQ(g.TextMatrix(t + 1, 2), QStringLiteral("EXACTO"));
        EXPECT_EQ(g.TextMatrix(t + 1, 3), QStringLiteral("RECOMENDADO"));
        EXPECT_EQ(g.TextMatrix(t + 1, 0), QString());
        for (int j = 0; j < 10; ++j) {
            const int f = t + 2 + j;
            EXPECT_EQ(g.TextMatrix(f, 0), QString::fromUtf8(valores[j].etiqueta)) << f;
            EXPECT_EQ(g.TextMatrix(f, 1), QString::fromUtf8(valores[j].unidad)) << f;
            // For n = 1 and the thickness (j = 4), row 34 takes the ideal value from results row
            // 47 (36 + 11) and the practical one from row 64.
            EXPECT_EQ(g.TextMatrix(f, 2), R.TextMatrix(base + valores[j].item, 2)) << f;
            EXPECT_EQ(g.TextMatrix(f, 3), R.TextMatrix(base + 17 + valores[j].item, 2)) << f;
            // A non-empty value rules out a match between two empty cells when the calculation
            // filled nothing.
            EXPECT_FALSE(g.TextMatrix(f, 2).isEmpty()) << f;
            // Only the thickness row is bold.
            EXPECT_EQ(g.RowData(f), valores[j].item == 11 ? -f : 0) << f;
        }
    }
    // The vertical block's practical thickness is the results' row 64.
    EXPECT_EQ(g.TextMatrix(34, 3), R.TextMatrix(64, 2));

    // A second report of the same window: number 2, asked again.
    frmImprimirAux *w2 = Informe(r, true, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w2->Caption(), kTitulo + QStringLiteral(" - Mantas Aislantes de 80 kg/m³ [2]"));
    // Tag is the fields joined by ';', with the two materials between the header fields and the
    // product.
    EXPECT_EQ(w2->MSFG()->Tag(), QStringLiteral(".;A;B;C;") + kSA + u';' + kSD +
                                     QStringLiteral(";Mantas Aislantes de 80 kg/m³;"));
}

TEST_F(InformePlana, HeaderRowsFollowTheFieldsGiven)
{
    frmResultadosSuperficiesPlanas *r = Resultados(7);

    // Cancelled: no header rows, today's date.
    frmImprimirAux *w = Informe(r, false);
    ASSERT_NE(w, nullptr);
    const GridModel &g = *w->MSFG();
    EXPECT_EQ(g.Rows(), 49);
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("DATOS DE ENTRADA"));
    EXPECT_EQ(w->AyudaDelProducto, 4);
    EXPECT_EQ(g.RowData(4), 6);
    EXPECT_EQ(w->Fecha.date(), QDate::currentDate());
    EXPECT_FALSE(w->hayEncabezado);
    // The date part is rt::FormatoFecha of today, and the line ends in CR LF.
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("PRODUCTO: PLACA TÉRMICA    FECHA: ") +
                                      rt::FormatoFecha(QDate::currentDate()) + QStringLiteral("\r\n"));
    EXPECT_TRUE(w->Caption().endsWith(QStringLiteral(" - Placa Térmica [1]")));
    EXPECT_EQ(g.TagFields().mid(1, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(g.TextMatrix(48, 0), QStringLiteral("Eficiencia del Aislamiento"));

    // Only the job: one header row with field 3.
    w = Informe(r, true, QString(), QString(), QStringLiteral("Trabajo X"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MSFG()->Rows(), 50);
    EXPECT_EQ(w->MSFG()->RowData(3), 3);
    EXPECT_EQ(w->MSFG()->TextMatrix(3, 0), QStringLiteral("Trabajo:"));
    EXPECT_EQ(w->MSFG()->TextMatrix(4, 0), QStringLiteral("DATOS DE ENTRADA"));
    // hayEncabezado stays false here, while it was true when all three fields were given.
    EXPECT_FALSE(w->hayEncabezado);
}

TEST_F(InformePlana, DecimalCommaLocaleStillWritesPoints)
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    frmResultadosSuperficiesPlanas *r = Resultados(2);
    r->TS = 12;  // the report formats the window's own value
    frmImprimirAux *w = Informe(r, false);
    ASSERT_NE(w, nullptr);
    // Without header rows the product is on row 4, so the assumed surface temperature, the second
    // input, is on row 6.
    EXPECT_EQ(w->MSFG()->TextMatrix(6, 2), QStringLiteral("12.0"));
    r->TS = 93.456;
    w = Informe(r, false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MSFG()->TextMatrix(6, 2), QStringLiteral("93.46"));
    // Column 0 is skipped; it holds labels, not numbers.
    for (int f = 0; f < w->MSFG()->Rows(); ++f)
        for (int c = 1; c < 4; ++c)
            EXPECT_FALSE(w->MSFG()->TextMatrix(f, c).contains(u',')) << f << "," << c;
}

TEST_F(InformePlana, SavedAsTextThroughTheShellWithFieldsAsTyped)
{
    frmResultadosSuperficiesPlanas *r = Resultados(1);
    // A field that holds the ';' Tag uses as its separator, to show that fields reach the file as
    // typed.
    frmImprimirAux *w = Informe(r, true, QStringLiteral("Acme; Sucursal Norte"), QStringLiteral("Cliente"),
                                QStringLiteral("Obra"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MSFG()->TagField(2), QStringLiteral("Cliente"));

    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("informe.txt"));
    QString extension;
    // Replaces the file dialog with one that records the requested extension and returns the
    // temporary path; it is reset to nullptr right after the save, so it does not reach other
    // code.
    modTesmora::setDialogoArchivo([&](const modTesmora::PeticionDialogo &p) {
        extension = p.extension;
        return ruta;
    });
    const bool guardado = modTesmora::GuardarVentana(w, true);
    modTesmora::setDialogoArchivo(nullptr);
    ASSERT_TRUE(guardado);
    EXPECT_EQ(w->FileState(), 3);
    EXPECT_EQ(w->FileName(), ruta);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    // The saved file is exactly the shell's text export of the grid, with tag "4" and the caption.
    EXPECT_EQ(texto, modTesmora::TextoExportacion(*w->MSFG(), QStringLiteral("4"), w->Caption()));
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    // Gives the first line that starts with the prefix, trimmed, or an empty string when no line
    // does.
    auto linea = [&](const QString &inicio) {
        for (const QString &l : lineas)
            if (l.startsWith(inicio))
                return l.trimmed();
        return QString();
    };
    EXPECT_TRUE(linea(QStringLiteral("Empresa que realiza el estudio:")).endsWith(QStringLiteral("Acme; Sucursal Norte")));
    EXPECT_TRUE(linea(QStringLiteral("Cálculos hechos para:")).endsWith(QStringLiteral("Cliente")));
    EXPECT_TRUE(linea(QStringLiteral("Producto")).endsWith(QStringLiteral("Mantas Aislantes de 80 kg/m³")));
    EXPECT_TRUE(linea(QStringLiteral("Material Superficie Desnuda")).endsWith(kSD));
    EXPECT_TRUE(texto.contains(QStringLiteral("PELVANOR S.A.")));
}

TEST_F(InformePlana, FailureShowsTheMessageAndLeavesNoWindow)
{
    // A results window that has computed nothing: its grid lacks the rows.
    auto *r = new frmResultadosSuperficiesPlanas;
    r->setTipoAnalisis(1);
    r->Mostrar();
    // Cancels the header dialog if it is shown, so the failure comes from the missing result rows
    // and not from the dialog.
    AlMostrarEncabezado([](frmEncabezadoInformes *d) { d->cmdCancelar()->click(); });
    EXPECT_EQ(GenerarInformeTecnico(r), nullptr);
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados().first().texto, QStringLiteral("Error inesperado: Subíndice fuera del intervalo"));
    EXPECT_EQ(Guion::Mostrados().first().titulo, modTesmora::TituloAplicacion);
    EXPECT_EQ(Guion::Mostrados().first().estilo, vb::vbExclamation);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Ventanas<frmImprimirAux>().isEmpty());
}

TEST_F(InformePlana, PagesPrintTheFieldsAsTypedAndTheThicknessBold)
{
    frmResultadosSuperficiesPlanas *r = Resultados(1);
    frmImprimirAux *w = Informe(r, true, QStringLiteral("Acme; Sucursal Norte"), QStringLiteral("Cliente"),
                                QStringLiteral("Obra"));
    ASSERT_NE(w, nullptr);
    // What is printed of a tag-field cell is its field, not the cell.
    w->MSFG()->setTextMatrix(4, 1, QStringLiteral("NO IMPRESO"));
    const DocumentoPaginas d = DisponerInforme(*w->MSFG(), w->Caption(), OpcionesDisposicion::Programa());
    QStringList textos;
    QStringList negritas;
    for (const Pagina &p : d.paginas)
        for (const OperacionPagina &op : p.operaciones)
            if (op.tipo == OperacionPagina::Tipo::Texto) {
                textos << op.texto.trimmed();
                if (op.fuente.Negrita)
                    negritas << op.texto.trimmed();
            }
    EXPECT_TRUE(textos.contains(QStringLiteral("Acme; Sucursal Norte")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Cliente")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Obra")));
    EXPECT_FALSE(textos.contains(QStringLiteral("NO IMPRESO")));
    EXPECT_TRUE(textos.contains(kSD));
    // One thickness row per block, three in all, and all three are printed in bold.
    EXPECT_EQ(negritas.count(QStringLiteral("ESPESOR DEL AISLAMIENTO")), 3);
    EXPECT_EQ(textos.count(QStringLiteral("ESPESOR DEL AISLAMIENTO")), 3);
    EXPECT_FALSE(negritas.contains(QStringLiteral("Temperatura Media")));
}

TEST_F(InformePlana, AHundredCharacterHeaderReachesThePageWhole)
{
    // Letter, 15 mm margins, Courier New 10: a field this long runs past the
    // right margin from column 1 and goes on over the next lines.
    const QString empresa = QStringLiteral("Compañía de Ingeniería Térmica del Norte, Departamento de Estudios "
                                           "Energéticos y Aislamientos");
    // A hundred characters, the dialog's maximum, with no blank at which to wrap.
    const QString cliente = QString(QStringLiteral("ABCDEFGHIJ")).repeated(10);  // no blank to break at
    ASSERT_EQ(empresa.size(), 93);
    ASSERT_EQ(cliente.size(), frmEncabezadoInformes::MaximoTexto);
    frmResultadosSuperficiesPlanas *r = Resultados(1);
    frmImprimirAux *w = Informe(r, true, empresa, cliente, QStringLiteral("Obra"));
    ASSERT_NE(w, nullptr);
    OpcionesDisposicion o = OpcionesDisposicion::Programa();
    o.pagina = ConfiguracionPagina{};  // letter portrait, 15 mm margins
    o.pagina.Fuente = FuenteTexto{QStringLiteral("Courier New"), 10};
    // The same checks hold for the screen layout and for the paper layout.
    for (const bool enPapel : {false, true}) {
        o.enPapel = enPapel;
        const DocumentoPaginas d = DisponerInforme(*w->MSFG(), w->Caption(), o);
        ASSERT_FALSE(d.paginas.isEmpty());
        const QVector<OperacionPagina> &ops = d.paginas.first().operaciones;
        // The pieces of a field: the texts at the field's left edge from its
        // first piece until the next row's label.
        auto piezas = [&ops](const QString &inicio) {
            QVector<OperacionPagina> r;
            for (const OperacionPagina &op : ops) {
                if (op.tipo != OperacionPagina::Tipo::Texto)
                    continue;
                if (r.isEmpty() ? op.texto.startsWith(inicio) : op.posicion.x() == r.first().posicion.x())
                    r << op;
                else if (!r.isEmpty())
                    break;
            }
            return r;
        };
        // The right edge of the writable area: letter paper is 216 mm wide, so with 15 mm margins
        // the edge is at 201 mm.
        const double margen = 216 - o.pagina.MargenDerecho;
        for (const QString &campo : {empresa, cliente}) {
            const QVector<OperacionPagina> p = piezas(campo.left(8));
            // At least two pieces, so the field really was wrapped.
            ASSERT_GE(p.size(), 2) << campo.toStdString();
            QString junto;
            for (const OperacionPagina &op : p) {
                junto += op.texto;
                EXPECT_LE(op.posicion.x() + op.ancho, margen + 1e-6) << op.texto.toStdString();
            }
            QString sinBlancos = campo;
            sinBlancos.remove(u' ');
            // Blanks may be dropped or moved by the wrapping, but every other character must
            // appear, in order.
            EXPECT_EQ(junto.remove(u' '), sinBlancos);
        }
        // Each following row starts below the last line of the field above it.
        const QVector<OperacionPagina> e = piezas(empresa.left(8));
        for (const OperacionPagina &op : ops)
            if (op.texto == QStringLiteral("Cálculos hechos para:"))
                EXPECT_GT(op.posicion.y(), e.last().posicion.y());
    }
}

TEST_F(InformePlana, ControlCharactersOfAHeaderReachNeitherPageNorFile)
{
    frmResultadosSuperficiesPlanas *r = Resultados(1);
    frmImprimirAux *w = Informe(r, true, QStringLiteral("Acme"), QStringLiteral("Cliente"), QStringLiteral("Obra"));
    ASSERT_NE(w, nullptr);
    // A header that came back from elsewhere with control characters in it.
    QStringList campos = w->MSFG()->TagFields();
    // NUL, ESC, BEL and BS in field 1, and a tab in field 2.
    campos[1] = QStringLiteral("Ac") + QChar(0) + QStringLiteral("me") + QChar(0x1b) + QChar(7) + QChar(8);
    campos[2] = QStringLiteral("Cli\tente");
    w->MSFG()->setTagFields(campos);
    auto controles = [](const QString &t) {
        int n = 0;
        for (const QChar c : t)
            n += c.category() == QChar::Other_Control && c != u'\r' && c != u'\n' && c != u'\t';
        return n;
    };
    const QStringList textos = TextosSinProhibidos(w, controles);
    EXPECT_TRUE(textos.contains(QStringLiteral("Acme")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Cli ente")));  // a tab prints as a blank
    const QString texto = modTesmora::TextoExportacion(*w->MSFG(), QStringLiteral("4"), w->Caption());
    EXPECT_EQ(controles(texto), 0);
    EXPECT_TRUE(texto.contains(QStringLiteral("Acme")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cli\tente")));  // the file keeps the tab
}

TEST_F(InformePlana, BidiControlsOfAHeaderReachNeitherPageNorFile)
{
    frmResultadosSuperficiesPlanas *r = Resultados(1);
    frmImprimirAux *w = Informe(r, true, QStringLiteral("Acme"), QStringLiteral("Cliente"), QStringLiteral("Obra"));
    ASSERT_NE(w, nullptr);
    // A pasted override would print "Planta 7 gnilE" for "Planta 7 Eling";
    // the Hebrew client with its RLM is printed as typed.
    const QString hebreo = QStringLiteral("\u05E9\u05DC\u05D5\u05DD\u200F!");
    QStringList campos = w->MSFG()->TagFields();
    // Field 1 wraps a word in U+202E…U+202C, and field 2 wraps the Hebrew text in U+2067…U+2069.
    campos[1] = QStringLiteral("Planta 7 \u202EEling\u202C");
    campos[2] = QStringLiteral("\u2067") + hebreo + QStringLiteral("\u2069");
    w->MSFG()->setTagFields(campos);
    auto bidi = [](const QString &t) {
        int n = 0;
        for (const QChar c : t)
            n += (c >= QChar(0x202A) && c <= QChar(0x202E)) || (c >= QChar(0x2066) && c <= QChar(0x2069));
        return n;
    };
    const QStringList textos = TextosSinProhibidos(w, bidi);
    // The texts are joined with blanks, because the field can be split into several printed
    // pieces.
    EXPECT_TRUE(textos.join(u' ').contains(QStringLiteral("Planta 7 Eling"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(hebreo)) << textos.join(u'|').toStdString();
    const QString texto = modTesmora::TextoExportacion(*w->MSFG(), QStringLiteral("4"), w->Caption());
    EXPECT_EQ(bidi(texto), 0);
    EXPECT_TRUE(texto.contains(QStringLiteral("Planta 7 Eling")));
    EXPECT_TRUE(texto.contains(hebreo));
}
