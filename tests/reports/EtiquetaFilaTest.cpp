// The row labels of the reports, by kind and row.
#include "reports/EtiquetaFila.h"

#include <gtest/gtest.h>

// Each labelled kind is checked three ways. FilasEtiquetadas gives its row count, every row from 1
// to that count has a non-empty label, and rows outside that range give a null QString, including
// the int16 extremes.
TEST(EtiquetaFila, EachKindHasItsRowsWithoutGaps)
{
    // Each entry pairs a kind with its labelled row count. For example, kind 3 has rows 1 to 25,
    // so row 26 must come back null.
    const struct {
        std::int16_t tipo;
        int filas;
    } tipos[] = {{1, 10}, {3, 25}, {4, 21}, {5, 8}, {7, 24}, {8, 22}, {9, 13}, {11, 23}, {12, 11}, {14, 24}};
    for (const auto &t : tipos) {
        // Streaming the kind into the failure message names the entry that failed, because the
        // loop runs every kind in one test.
        EXPECT_EQ(FilasEtiquetadas(t.tipo), t.filas) << t.tipo;
        for (int f = 1; f <= t.filas; ++f)
            EXPECT_FALSE(EtiquetaFila(t.tipo, static_cast<std::int16_t>(f)).isEmpty()) << t.tipo << "/" << f;
        // Past the last row, row 0 and negative rows: nothing.
        for (int f : {t.filas + 1, 0, -1, -32768, 32767})
            EXPECT_EQ(EtiquetaFila(t.tipo, static_cast<std::int16_t>(f)), QString()) << t.tipo << "/" << f;
    }
    // Kinds without labels: results, charts, anything else.
    for (int tipo : {0, 2, 6, 10, 13, 15, 16, 17, -4, 32767})
        for (int f : {1, 5, 21})
            EXPECT_EQ(EtiquetaFila(static_cast<std::int16_t>(tipo), static_cast<std::int16_t>(f)), QString()) << tipo;
}

// Selected labels are compared character for character, trailing blanks and unaccented spellings
// included. Any trimming or normalization of the label texts would break this test.
TEST(EtiquetaFila, TextsAreKeptExactlyAsPrinted)
{
    const struct {
        std::int16_t tipo, fila;
        // The char16_t literals keep the accented letters independent of the narrow source
        // encoding. They are turned into QString with fromUtf16 only at the comparison.
        const char16_t *texto;
    } casos[] = {
        {1, 1, u"Temperatura Interior"},
        {1, 5, u"Código Material Superficie Aislamiento"},
        {1, 10, u"Emisividad Superficie Desnuda"},
        {3, 2, u"Temperatura Superficie Aislam. supuesta"},
        {3, 13, u"Valor Combustible por "},  // ends with a blank
        {3, 21, u"Area"},
        {3, 25, u"TOTAL COSTO COMBUSTIBLE/AÑO (SUP. AISLADA)"},
        {4, 9, u"SUPERFICIE PLANA HORIZONTAL CARA HACIA ARRIBA"},
        {4, 11, u"SUPERFICIE PLANA HORIZONTAL CARA HACIA ABAJO"},
        {4, 15, u"Conductancia de la película de aire"},
        {4, 16, u"ESPESOR DEL AISLAMIENTO"},
        {4, 21, u"Eficiencia del Aislamiento"},
        {5, 5, u"Diámetro de la Tubería a aislar"},
        {5, 8, u"Emisividad Superficie Aislamiento"},
        {7, 5, u"Diámetro Nominal de la Tubería"},
        {7, 12, u"Valor Combustible por "},
        {7, 19, u"Longitud"},
        {7, 20, u"ESPESOR DEL AISLAMIENTO"},
        {8, 5, u"Diámetro Nominal de la Tubería"},
        {8, 9, u"TUBERIA VERTICAL"},
        {8, 14, u"Conductancia de la película de aire"},
        {8, 16, u"Pérdida de Calor por Radiación (SA)"},
        {8, 21, u"Pérdida de Calor Total (SD)"},
        {9, 6, u"Coeficiente Transmisión de Calor"},
        {9, 8, u"Codigo Material Superficie Aislamiento"},  // no accent
        {9, 11, u"Codigo Material Superficie Desnuda"},
        {11, 2, u"Temperatura Ambiente (Bulbo Seco)"},
        {11, 11, u"SUPERFICIE PLANA HORIZONTAL CARA HACIA ABAJO"},
        {11, 13, u"SUPERFICIE PLANA HORIZONTAL CARA HACIA ARRIBA"},
        {11, 17, u"Conductancia de la película de aire"},
        {11, 22, u"Ganancia de Calor Superficie Desnuda"},
        {12, 9, u"Codigo Material Superficie Aislamiento"},
        {12, 11, u"Emisividad Superficie Aislamiento"},
        {14, 7, u"Diámetro nominal de la tubería"},
        {14, 8, u"Diámetro real de la tubería"},
        {14, 12, u"TUBERIA HORIZONTAL"},
        {14, 16, u"Conductancia de la pelicula de aire"},  // no accent
        {14, 23, u"Ganancia de Calor Total (SD)"},
        {14, 24, u"Eficiencia del Aislamiento"},
    };
    // The kind and row are printed on failure, so a mismatch points at the exact label.
    for (const auto &c : casos)
        EXPECT_EQ(EtiquetaFila(c.tipo, c.fila), QString::fromUtf16(c.texto)) << c.tipo << "/" << c.fila;
}
