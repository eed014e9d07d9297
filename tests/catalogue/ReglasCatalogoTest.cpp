// The rules of the catalogue and the editor without their windows: the key
// filter, the enabling of the accept buttons, the cells of the list.
#include "catalogue/ReglasCatalogo.h"
#include "platform/GridModel.h"
#include "runtime/ErrorEjecucion.h"

#include <gtest/gtest.h>

using namespace ReglasCatalogo;
using R = ResultadoTecla;

namespace {
// Turns each key action into its name, so a failed EXPECT_STREQ prints two readable names instead
// of two enum numbers; a value outside the five cases gives "?".
const char *Nombre(R::Tipo t)
{
    switch (t) {
    case R::Pasar: return "Pasar";
    case R::Rechazar: return "Rechazar";
    case R::Tabular: return "Tabular";
    case R::Teclear: return "Teclear";
    case R::Escribir: return "Escribir";
    }
    return "?";
}
}  // namespace

TEST(ReglasCatalogo, FiltroDeTeclas)
{
    struct Caso {
        const char *nombre;
        ReglaCaja regla;
        QString texto;
        int inicio, largo;
        QChar tecla;
        R::Tipo accion;
        QString resultado;  // Teclear: what is typed; Escribir: the whole text
        // Rows that do not set it leave it at zero; it is read only for Escribir, where it is the
        // cursor position after the whole text is replaced.
        int cursor = 0;
    };
    // A comma in "12" at position 2 gives Teclear ".", typed in place; a dot in an empty box gives
    // Escribir "0." with the cursor at 2, after both characters. Among the numeric boxes the table
    // lets a minus pass only in CajaTemperatura, at position 0, and only when any sign already
    // there lies inside the selection, as with "-12" fully selected.
    const Caso casos[] = {
        {"digito", CajaNumeroConsulta, "1", 1, 0, u'7', R::Pasar, {}},
        {"coma es punto", CajaNumeroConsulta, "12", 2, 0, u',', R::Teclear, "."},
        {"punto en caja vacia", CajaNumeroConsulta, "", 0, 0, u'.', R::Escribir, "0.", 2},
        {"coma en caja vacia", CajaEmisividad, "", 0, 0, u',', R::Escribir, "0.", 2},
        {"segundo punto", CajaNumeroConsulta, "1.5", 3, 0, u'.', R::Rechazar, {}},
        {"segundo punto con todo seleccionado", CajaEmisividad, "0.5", 0, 3, u',', R::Rechazar, {}},
        {"letra en numero", CajaNumeroConsulta, "1", 1, 0, u'a', R::Rechazar, {}},
        {"signo sin permiso", CajaNumeroConsulta, "", 0, 0, u'-', R::Rechazar, {}},
        {"signo en emisividad", CajaEmisividad, "", 0, 0, u'-', R::Rechazar, {}},
        {"signo al principio", CajaTemperatura, "12", 0, 0, u'-', R::Pasar, {}},
        {"signo en medio", CajaTemperatura, "12", 1, 0, u'-', R::Rechazar, {}},
        {"segundo signo", CajaTemperatura, "-12", 0, 0, u'-', R::Rechazar, {}},
        {"signo sobre la seleccion", CajaTemperatura, "-12", 0, 3, u'-', R::Pasar, {}},
        {"punto tras el signo", CajaTemperatura, "-", 1, 0, u'.', R::Escribir, "-0.", 3},
        {"punto tras el signo en la consulta", CajaTextoConsulta, "-", 1, 0, u'.', R::Teclear, "."},
        {"borrar", CajaNumeroConsulta, "12", 2, 0, u'\b', R::Pasar, {}},
        {"enter con numero", CajaNumeroConsulta, "0.", 2, 0, u'\r', R::Tabular, {}},
        {"enter sin numero", CajaNumeroConsulta, "", 0, 0, u'\r', R::Rechazar, {}},
        {"enter en texto", CajaDescripcion, "ACERO", 5, 0, u'\r', R::Rechazar, {}},
        {"enter en texto con numero", CajaDescripcion, "304", 3, 0, u'\r', R::Tabular, {}},
        {"letra en texto", CajaTextoConsulta, "", 0, 0, u'ñ', R::Pasar, {}},
        {"signo en texto", CajaDescripcion, "ACERO", 5, 0, u'-', R::Pasar, {}},
        {"salto de linea en texto", CajaDescripcion, "A", 1, 0, u'\n', R::Pasar, {}},
        {"salto de linea en numero", CajaEmisividad, "1", 1, 0, u'\n', R::Rechazar, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const R r = Tecla(c.regla, c.texto, c.inicio, c.largo, c.tecla);
        EXPECT_STREQ(Nombre(r.Accion), Nombre(c.accion));
        // Texto is compared only for the two actions that produce text; for Pasar, Rechazar and
        // Tabular it is not checked.
        if (c.accion == R::Teclear || c.accion == R::Escribir)
            EXPECT_EQ(r.Texto, c.resultado);
        if (c.accion == R::Escribir)
            EXPECT_EQ(r.Cursor, c.cursor);
    }
}

TEST(ReglasCatalogo, BotonesHabilitados)
{
    // "C&onsultar": only the visible boxes count.
    EXPECT_FALSE(ConsultaValida({true, "", false, "", false, ""}));
    // The hidden second box holds "x" and is ignored, and "0." already counts as a number, as the
    // Enter case of the key filter also expects.
    EXPECT_TRUE(ConsultaValida({true, "0.", false, "x", false, ""}));
    // Once the second box is visible, its empty text blocks the query even though the first box
    // holds "2".
    EXPECT_FALSE(ConsultaValida({true, "2", true, "", false, ""}));
    EXPECT_TRUE(ConsultaValida({true, "2", true, "10", false, ""}));
    // A text box of blanks only does not count, while " a " with blanks around a letter does.
    EXPECT_FALSE(ConsultaValida({false, "", false, "", true, "   "}));
    EXPECT_TRUE(ConsultaValida({false, "", false, "", true, " a "}));

    // The editor's accept button.
    struct Caso {
        // The editor's four texts, in the order code, description, emissivity, temperature.
        SentenciasEmisividad::TextosAcabado campos;
        bool completo;
    };
    // The temperature may be empty or a signed decimal, but a lone "-" is not complete; a
    // description of one blank counts as empty.
    const Caso casos[] = {
        {{"18", "A", "0.5", ""}, true},
        {{"18", "A", "0.5", "-12.5"}, true},
        {{"", "A", "0.5", ""}, false},
        {{"18", " ", "0.5", ""}, false},
        {{"18", "A", "", ""}, false},
        {{"18", "A", "0.5", "-"}, false},
        {{"18", "A", "1.5", ""}, true},  // the range is checked on saving
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CamposCompletos(c.campos), c.completo) << c.campos.Descripcion.toStdString() << "|" << c.campos.Temperatura.toStdString();
    // RevisarAcabado returns no message for these finishes, so emissivities 0 and 1 are both
    // accepted, as is a temperature of -40.
    EXPECT_EQ(RevisarAcabado({"18", "A", "1", ""}), std::nullopt);
    EXPECT_EQ(RevisarAcabado({"18", "A", "0", "-40"}), std::nullopt);
}

TEST(ReglasCatalogo, FilasDeLaLista)
{
    using SentenciasEmisividad::Acabado;
    EXPECT_EQ(TextosFila(Acabado{1, "ACERO", 0.8, 392.0}), (QStringList{"1", "ACERO", "0.8", "392.0"}));
    EXPECT_EQ(TextosFila(Acabado{17, "LÁMINA", 0.03, std::nullopt}), (QStringList{"17", "LÁMINA", "0.03", ""}));
    // Emissivity 1 is written "1.0" and -12.3456 becomes "-12.346"; the next line rounds the
    // emissivity 0.125 to two decimals and the temperature 0.0005 to three.
    EXPECT_EQ(TextosFila(Acabado{40, "X", 1, -12.3456}), (QStringList{"40", "X", "1.0", "-12.346"}));
    EXPECT_EQ(TextosFila(Acabado{41, "Y", 0.125, 0.0005}), (QStringList{"41", "Y", "0.13", "0.001"}));

    GridModel grid;
    LimpiarGrilla(grid);
    // Three finishes give row 0 for the header plus rows 1 to 3, so Rows() is 4; row 2, column 3
    // holds the second finish's temperature.
    LlenarGrilla(grid, {Acabado{3, "A", 0.28, std::nullopt}, Acabado{18, "B", 0.5, 60.5}, Acabado{19, "C", 0.5, {}}});
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("60.5"));

    // The selection: one row, a range (either way), the header.
    grid.select(2, 1, 2, 3);
    EXPECT_TRUE(UnaFilaSeleccionada(grid));
    EXPECT_EQ(CodigoDeFila(grid, 2), QStringLiteral("18"));
    // Selected from row 3 up to row 1: FilasAEliminar orders the ends, giving Desde 1 and Hasta 3,
    // and the question uses the plural.
    grid.select(3, 1, 1, 3);
    EXPECT_FALSE(UnaFilaSeleccionada(grid));
    const FilasEliminar varias = FilasAEliminar(grid);
    EXPECT_EQ(varias.Desde, 1);
    EXPECT_EQ(varias.Hasta, 3);
    EXPECT_EQ(PreguntaEliminar(varias), QStringLiteral("¿Realmente desea eliminar los materiales seleccionados?"));
    // A selection on header row 0 holds no finish, so there is nothing to delete.
    grid.select(0, 1, 0, 3);
    EXPECT_FALSE(UnaFilaSeleccionada(grid));
    EXPECT_TRUE(FilasAEliminar(grid).Vacia());

    // Emptied again: the header only.
    LimpiarGrilla(grid);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral(" Descripción "));
}

TEST(ReglasCatalogo, LaListaCuentaLasFilasEnDieciseisBits)
{
    QList<SentenciasEmisividad::Acabado> muchos(32768, SentenciasEmisividad::Acabado{20, "X", 0.5, std::nullopt});
    GridModel grid;
    LimpiarGrilla(grid);
    try {
        LlenarGrilla(grid, muchos);
        ADD_FAILURE() << "the fill went past 32767 rows";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), ErrorEjecucion::Desbordamiento);
    }
    // The overflow is raised on the 32768th finish; the 32767 rows already filled stay in the grid
    // along with the header.
    EXPECT_EQ(grid.Rows(), 1 + 32767);

    muchos.removeLast();
    LimpiarGrilla(grid);
    EXPECT_NO_THROW(LlenarGrilla(grid, muchos));
    EXPECT_EQ(grid.Rows(), 1 + 32767);
}

TEST(ReglasCatalogo, AnchoDeLaDescripcion)
{
    // Total width less the three other widths and 100: 9000 - (1000 + 1500 + 2000) - 100 = 4400.
    EXPECT_EQ(AnchoDescripcion(9000, 1000, 1500, 2000), 9000 - 4500 - 100);
    // 4000 - 4500 - 100 = -600, which is below 1500, so the width is raised to 1500, the second of
    // the three widths.
    EXPECT_EQ(AnchoDescripcion(4000, 1000, 1500, 2000), 1500);  // never narrower than the emissivity
}
