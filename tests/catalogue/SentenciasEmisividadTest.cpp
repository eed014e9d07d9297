// The statements on the surface-finish table: their texts and bound values,
// and what they do to a copy of the materials database.
#include "BaseDePrueba.h"

#include "catalogue/SentenciasEmisividad.h"
#include "platform/ConexionSql.h"

#include <QFile>

using namespace SentenciasEmisividad;
using prueba::BaseDePrueba;
using prueba::Intervalo;
using prueba::SqlDirecto;

namespace {

// Keeps the codes in the order the rows came, so each comparison checks both which finishes were
// listed and that they are sorted by code.
QList<int> CodigosDe(const QList<Acabado> &filas)
{
    QList<int> codigos;
    for (const Acabado &a : filas)
        codigos.append(a.Codigo);
    return codigos;
}

// Criteria for a numeric field; the second value is used only by Rango.
Criterios Numero(Campo campo, Relacion relacion, const QString &v1, const QString &v2 = QString())
{
    Criterios c;
    c.CampoConsulta = campo;
    c.RelacionConsulta = relacion;
    c.Valor1 = v1;
    c.Valor2 = v2;
    return c;
}

// A text search always targets the description, with the mode and the words typed.
Criterios Texto(ModoTexto modo, const QString &busqueda)
{
    Criterios c;
    c.CampoConsulta = Campo::Descripcion;
    c.Modo = modo;
    c.Busqueda = busqueda;
    return c;
}

// The type name is printed because the expectations tell integers from doubles: "5" must bind as
// 5LL and "0.50" as 0.5.
QString Describir(const Sentencia &s)
{
    QStringList valores;
    for (const QVariant &v : s.Valores)
        valores << QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
    return s.Texto + QStringLiteral(" | ") + valores.join(QStringLiteral(", "));
}

// ---- Statement texts ---------------------------------------------------------------

struct CasoSentencia {
    const char *nombre;
    Criterios criterios;
    QString texto;
    // The values expected to be bound to the ? marks, in order and with their types.
    QVariantList valores;
};

TEST(SentenciasEmisividadTexto, ListaPorCriterios)
{
    const QString sel = QStringLiteral("SELECT * FROM Emisividad WHERE ");
    const QString fin = QStringLiteral(" ORDER BY Codigo ASC");
    // Numbers without a decimal point bind as long long and others as double, and a text that is
    // not a number binds 0; a reversed range binds its low end first. Text searches are trimmed,
    // upper-cased and split at each single blank, so "ACERO  INOX" yields an empty middle word and
    // the pattern "%%"; each word mode adds one LIKE per word, joined by AND or OR, and ends with
    // two blanks before ORDER BY.
    const CasoSentencia casos[] = {
        // Two blanks between the field and the operator, one before ORDER BY.
        {"codigo igual", Numero(Campo::Codigo, Relacion::IgualA, "5"), sel + "Codigo  = ?" + fin, {5LL}},
        {"codigo distinto", Numero(Campo::Codigo, Relacion::DistintoDe, "18"), sel + "Codigo  <> ?" + fin, {18LL}},
        {"temperatura mayor", Numero(Campo::Temperatura, Relacion::MayorQue, "-12"), sel + "Temperatura  > ?" + fin,
         {-12LL}},
        {"emisividad mayor o igual", Numero(Campo::Emisividad, Relacion::MayorOIgualA, "0.50"),
         sel + "Emisividad  >= ?" + fin, {0.5}},
        {"emisividad menor", Numero(Campo::Emisividad, Relacion::MenorQue, ".25"), sel + "Emisividad  < ?" + fin,
         {0.25}},
        {"temperatura menor o igual", Numero(Campo::Temperatura, Relacion::MenorOIgualA, "212.5"),
         sel + "Temperatura  <= ?" + fin, {212.5}},
        {"texto sin numero", Numero(Campo::Codigo, Relacion::IgualA, "x"), sel + "Codigo  = ?" + fin, {0LL}},
        {"rango en orden", Numero(Campo::Codigo, Relacion::Rango, "2", "10"), sel + "Codigo  BETWEEN ? AND ?" + fin,
         {2LL, 10LL}},
        {"rango al reves", Numero(Campo::Codigo, Relacion::Rango, "10", "2"), sel + "Codigo  BETWEEN ? AND ?" + fin,
         {2LL, 10LL}},
        {"todas las palabras", Texto(ModoTexto::TodasLasPalabras, " acero inox "),
         sel + "UCASE(Descripcion)  LIKE ? AND UCASE(Descripcion) LIKE ?  ORDER BY Codigo ASC",
         {QStringLiteral("%ACERO%"), QStringLiteral("%INOX%")}},
        {"frase exacta", Texto(ModoTexto::LaFraseExacta, " acero  inox "), sel + "UCASE(Descripcion)  = ?" + fin,
         {QStringLiteral("ACERO  INOX")}},
        {"cualquiera", Texto(ModoTexto::CualquieraDeLasPalabras, "pvc kraft"),
         sel + "UCASE(Descripcion)  LIKE ? OR UCASE(Descripcion) LIKE ?  ORDER BY Codigo ASC",
         {QStringLiteral("%PVC%"), QStringLiteral("%KRAFT%")}},
        {"ninguna", Texto(ModoTexto::NingunaDeEstasPalabras, "acero inox"),
         sel + "UCASE(Descripcion)  NOT LIKE ? AND UCASE(Descripcion) NOT LIKE ?  ORDER BY Codigo ASC",
         {QStringLiteral("%ACERO%"), QStringLiteral("%INOX%")}},
        {"dos blancos: parte vacia", Texto(ModoTexto::TodasLasPalabras, "ACERO  INOX"),
         sel + "UCASE(Descripcion)  LIKE ? AND UCASE(Descripcion) LIKE ? AND UCASE(Descripcion) LIKE ?  ORDER BY Codigo ASC",
         {QStringLiteral("%ACERO%"), QStringLiteral("%%"), QStringLiteral("%INOX%")}},
        {"busqueda en blanco", Texto(ModoTexto::TodasLasPalabras, "   "),
         sel + "UCASE(Descripcion)  LIKE ?  ORDER BY Codigo ASC", {QStringLiteral("%%%")}},
        {"comilla y acentos", Texto(ModoTexto::LaFraseExacta, "tubo d'agua ñ"), sel + "UCASE(Descripcion)  = ?" + fin,
         {QStringLiteral("TUBO D'AGUA Ñ")}},
    };
    for (const CasoSentencia &c : casos) {
        SCOPED_TRACE(c.nombre);
        const Sentencia s = SentenciaCriterios(c.criterios);
        // Comparing the whole Sentencia checks the text and the bound values with their types; on
        // failure Describir shows what was built.
        EXPECT_EQ(s, (Sentencia{c.texto, c.valores})) << Describir(s).toStdString();
    }
}

TEST(SentenciasEmisividadTexto, RangoOrdenaLasCajasYSoloDesdeLasListas)
{
    QString a = QStringLiteral("10"), b = QStringLiteral("2");
    // OrdenarRango swaps the two boxes when the first is greater and returns true only when it
    // swapped, so a second call on the sorted pair returns false.
    EXPECT_TRUE(OrdenarRango(a, b));
    EXPECT_EQ(a, QStringLiteral("2"));
    EXPECT_EQ(b, QStringLiteral("10"));
    EXPECT_FALSE(OrdenarRango(a, b));
    a = QStringLiteral("9.5");
    b = QStringLiteral("10");  // compared as numbers, not as texts
    // 9.5 is less than 10 as a number, although "9.5" sorts after "10" as text, so no swap
    // happens.
    EXPECT_FALSE(OrdenarRango(a, b));

    // The lists the window offers, and nothing outside them.
    EXPECT_EQ(TextosCampos(), (QStringList{"1. Código", "2. Descripción", "3. Temperatura", "4. Emisividad"}));
    EXPECT_EQ(TextosRelaciones(), (QStringList{"Igual a", "Distinto de", "Mayor que", "Mayor o igual a", "Menor que",
                                               "Menor o igual a", "Rango"}));
    EXPECT_EQ(TextosModosTexto(), (QStringList{"Todas las palabras", "La frase exacta", "Cualquiera de las palabras",
                                               "Ninguna de estas palabras"}));
    // Each cast gives a value just outside its list: field 4 after the four fields, relation 7
    // after the seven relations, mode -1 before the first; SentenciaCriterios throws
    // ErrorEjecucion instead of building SQL.
    Criterios fuera = Numero(static_cast<Campo>(4), Relacion::IgualA, "1");
    EXPECT_THROW(SentenciaCriterios(fuera), ErrorEjecucion);
    fuera = Numero(Campo::Codigo, static_cast<Relacion>(7), "1");
    EXPECT_THROW(SentenciaCriterios(fuera), ErrorEjecucion);
    fuera = Texto(static_cast<ModoTexto>(-1), "A");
    EXPECT_THROW(SentenciaCriterios(fuera), ErrorEjecucion);
}

TEST(SentenciasEmisividadTexto, ListasPredeterminadasPorCajaDelLlamador)
{
    const QString todos = QStringLiteral("SELECT * FROM Emisividad WHERE Codigo <> 0 ORDER BY Codigo ASC");
    const QString desnuda = QStringLiteral("SELECT * FROM Emisividad WHERE Codigo < 5 ORDER BY Codigo ASC");
    const QString exterior = QStringLiteral("SELECT * FROM Emisividad WHERE Codigo >= 5 ORDER BY Codigo ASC");
    // Index 0 lists every code but 0; indices 7 and 10 list codes below 5; indices 5, 6, 8 and 9
    // list codes 5 and up. None of them binds a value.
    const std::pair<std::int16_t, QString> casos[] = {{0, todos},     {7, desnuda},  {10, desnuda}, {5, exterior},
                                                      {6, exterior}, {8, exterior}, {9, exterior}};
    for (const auto &[indice, texto] : casos) {
        EXPECT_EQ(SentenciaPredeterminada(indice), (Sentencia{texto, {}})) << indice;
    }
}

TEST(SentenciasEmisividadTexto, InsertarModificarEliminarYConsultar)
{
    // The blanks around and the CR LF inside give "LÁMINA LISA"; "0.50" binds as the double 0.5
    // and "-12" as the integer -12.
    const TextosAcabado con{"18", " lámina\r\nlisa ", "0.50", "-12"};
    // A temperature of blanks only counts as missing: Insertar leaves the Temperatura column out
    // and Modificar sets it to NULL; "1" binds as an integer.
    const TextosAcabado sin{"19", "a", "1", "  "};
    EXPECT_EQ(SentenciaInsertar(con),
              (Sentencia{"INSERT INTO Emisividad(Codigo, Descripcion, Emisividad, Temperatura) VALUES (?, ?, ?, ?)",
                         {18LL, QStringLiteral("LÁMINA LISA"), 0.5, -12LL}}));
    EXPECT_EQ(SentenciaInsertar(sin), (Sentencia{"INSERT INTO Emisividad(Codigo, Descripcion, Emisividad) VALUES (?, ?, ?)",
                                                 {19LL, QStringLiteral("A"), 1LL}}));
    // UPDATE binds the description, the temperature and the emissivity, then the code for the
    // WHERE.
    EXPECT_EQ(SentenciaModificar(con),
              (Sentencia{"UPDATE Emisividad SET Descripcion = ?, Temperatura = ?, Emisividad = ? WHERE Codigo = ?",
                         {QStringLiteral("LÁMINA LISA"), -12LL, 0.5, 18LL}}));
    EXPECT_EQ(SentenciaModificar(sin),
              (Sentencia{"UPDATE Emisividad SET Descripcion = ?, Temperatura = NULL, Emisividad = ? WHERE Codigo = ?",
                         {QStringLiteral("A"), 1LL, 19LL}}));
    // Deleting takes the code as text and binds it as an integer; the lookup takes a number.
    EXPECT_EQ(SentenciaEliminar("20"), (Sentencia{"DELETE FROM Emisividad WHERE Codigo = ?", {20LL}}));
    EXPECT_EQ(SentenciaConsultar(7), (Sentencia{"SELECT * FROM Emisividad WHERE Codigo = ?", {7LL}}));
}

TEST(SentenciasEmisividadTexto, DescripcionEnUnaLinea)
{
    // CR LF, LF and CR each become one blank, the outer blanks go, and the letters are
    // upper-cased, accents included.
    EXPECT_EQ(TextoDescripcion(QStringLiteral("  tubo\r\nde acero\ncon\rbrillo  ")),
              QStringLiteral("TUBO DE ACERO CON BRILLO"));
    EXPECT_EQ(TextoDescripcion(QStringLiteral("línea\r\n")), QStringLiteral("LÍNEA"));
    // The apostrophe is kept unchanged, since the description is bound as a value rather than
    // written into the SQL text.
    EXPECT_EQ(TextoDescripcion(QStringLiteral("o'higgins")), QStringLiteral("O'HIGGINS"));
}

// ---- Against a copy of the database ----------------------------------------------

using SentenciasEmisividadBase = BaseDePrueba;

TEST_F(SentenciasEmisividadBase, ListasPredeterminadasYFilasLeidas)
{
    SqlDirecto directo(archivo_);
    // Code 0 is added directly to the copy, which holds codes 1 to 17, to see which default lists
    // include it.
    ASSERT_TRUE(directo.Ejecutar("INSERT INTO Emisividad VALUES (0, 'A MANO', 0.5, NULL)"));
    const ConexionSql conexion(archivo_);
    // Code 0 is below 5, so this list takes it while the full list of index 0 does not.
    EXPECT_EQ(CodigosDe(Listar(conexion.Base(), SentenciaPredeterminada(7))), Intervalo(0, 4));  // "Codigo < 5"
    EXPECT_EQ(CodigosDe(Listar(conexion.Base(), SentenciaPredeterminada(5))), Intervalo(5, 17));
    const QList<Acabado> todos = Listar(conexion.Base(), SentenciaPredeterminada(0));
    ASSERT_EQ(CodigosDe(todos), Intervalo(1, 17));  // code 0 left out
    EXPECT_EQ(todos[0].Descripcion, QStringLiteral("ACERO AL CARBONO OXIDADO"));
    EXPECT_DOUBLE_EQ(todos[0].Emisividad, 0.8);
    // A stored temperature reads back as a value, and NULL reads back as nullopt.
    EXPECT_EQ(todos[0].Temperatura, 392.0);
    EXPECT_EQ(todos[1].Temperatura, std::nullopt);

    // The lookup by code.
    const auto acabado = Consultar(conexion.Base(), 17);
    ASSERT_TRUE(acabado);
    EXPECT_EQ(acabado->Descripcion, QStringLiteral("LÁMINA DE ALUMINIO"));
    EXPECT_DOUBLE_EQ(acabado->Emisividad, 0.03);
    // A code that is not in the table gives nullopt, not an error.
    EXPECT_EQ(Consultar(conexion.Base(), 99), std::nullopt);
}

TEST_F(SentenciasEmisividadBase, ListasPorCriterios)
{
    SqlDirecto directo(archivo_);
    // Row 18 is stored in lower case, with an apostrophe (doubled inside the SQL literal) and a
    // decimal temperature, to test case folding and quoting.
    ASSERT_TRUE(directo.Ejecutar("INSERT INTO Emisividad VALUES (18, 'tubo d''agua pintado', 0.9, 60.5)"));
    const ConexionSql conexion(archivo_);
    struct Caso {
        const char *nombre;
        Criterios criterios;
        QList<int> codigos;
    };
    // The temperature <> 0 case skips rows whose temperature is NULL, leaving 1, 4 and 18. An
    // exact phrase must equal the whole description, so "acero" alone matches nothing. With two
    // blanks, the empty word's "%%" matches every description; that adds nothing to AND but makes
    // NOT LIKE exclude every row. Both sides are upper-cased, so "d'agua" finds the lower-case row
    // 18, and an empty search lists all 18.
    const Caso casos[] = {
        {"codigo = 5", Numero(Campo::Codigo, Relacion::IgualA, "5"), {5}},
        {"rango 10 a 2", Numero(Campo::Codigo, Relacion::Rango, "10", "2"), Intervalo(2, 10)},
        {"emisividad = 0.28", Numero(Campo::Emisividad, Relacion::IgualA, "0.28"), {2, 3, 9, 11}},
        {"emisividad >= 0.9", Numero(Campo::Emisividad, Relacion::MayorOIgualA, "0.9"), {13, 14, 16, 18}},
        {"temperatura > 300", Numero(Campo::Temperatura, Relacion::MayorQue, "300"), {1}},
        {"temperatura <> 0 (sin NULL)", Numero(Campo::Temperatura, Relacion::DistintoDe, "0"), {1, 4, 18}},
        {"temperatura decimal", Numero(Campo::Temperatura, Relacion::IgualA, "60.50"), {18}},
        {"todas: inox acero", Texto(ModoTexto::TodasLasPalabras, "inox acero"), {2, 8, 9}},
        {"todas: dos blancos", Texto(ModoTexto::TodasLasPalabras, "inox  acero"), {2, 8, 9}},
        {"frase exacta", Texto(ModoTexto::LaFraseExacta, "acero galvanizado"), {3}},
        {"frase exacta no es parte", Texto(ModoTexto::LaFraseExacta, "acero"), {}},
        {"cualquiera", Texto(ModoTexto::CualquieraDeLasPalabras, "pvc kraft"), {14, 15}},
        {"ninguna", Texto(ModoTexto::NingunaDeEstasPalabras, "acero aluminio"), {4, 13, 14, 15, 16, 18}},
        {"ninguna: dos blancos", Texto(ModoTexto::NingunaDeEstasPalabras, "acero  aluminio"), {}},
        {"minusculas con acento", Texto(ModoTexto::TodasLasPalabras, "lámina"), {17}},
        {"frase con acento", Texto(ModoTexto::LaFraseExacta, "Lámina de aluminio"), {17}},
        {"comilla", Texto(ModoTexto::TodasLasPalabras, "d'agua"), {18}},
        {"comilla frase", Texto(ModoTexto::LaFraseExacta, "TUBO D'AGUA PINTADO"), {18}},
        {"busqueda en blanco", Texto(ModoTexto::TodasLasPalabras, ""), Intervalo(1, 18)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(CodigosDe(Listar(conexion.Base(), SentenciaCriterios(c.criterios))), c.codigos);
    }
}

TEST_F(SentenciasEmisividadBase, InsertarConYSinTemperatura)
{
    // Insertar takes the database path and opens it itself; here the description has a CR LF, an
    // apostrophe and lower case.
    Insertar(archivo_, {"18", "lámina\r\nlisa de o'brien", "0.50", "-12"});
    // The temperature " " is stored as NULL, and finish 20 gets emissivity 0.
    Insertar(archivo_, {"19", "acabado\nnuevo", "1", " "});
    Insertar(archivo_, {"20", "negro", "0", ""});
    SqlDirecto directo(archivo_);
    const auto f18 = directo.Leer(18), f19 = directo.Leer(19), f20 = directo.Leer(20);
    ASSERT_TRUE(f18 && f19 && f20);
    EXPECT_EQ(f18->Descripcion, QStringLiteral("LÁMINA LISA DE O'BRIEN"));
    EXPECT_DOUBLE_EQ(f18->Emisividad, 0.5);
    EXPECT_EQ(f18->Temperatura, -12.0);
    EXPECT_EQ(f19->Descripcion, QStringLiteral("ACABADO NUEVO"));
    EXPECT_EQ(f19->Temperatura, std::nullopt);
    EXPECT_DOUBLE_EQ(f20->Emisividad, 0.0);
    // And it is found again by a search in lower case.
    EXPECT_EQ(CodigosDe(Listar(archivo_, SentenciaCriterios(Texto(ModoTexto::TodasLasPalabras, "o'brien lámina")))),
              QList<int>{18});
}

TEST_F(SentenciasEmisividadBase, UnCodigoEnUsoFallaSinCambiarNada)
{
    try {
        // Code 5 is already in the copy, so the database rejects the insert: the error is
        // ErrorBaseDatos, and its description carries the database's UNIQUE message.
        Insertar(archivo_, {"5", "OTRO", "0.5", "100"});
        ADD_FAILURE() << "a code in use was inserted";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), ConexionSql::ErrorBaseDatos);
        EXPECT_TRUE(e.Description().contains(QStringLiteral("UNIQUE"))) << e.Description().toStdString();
    }
    SqlDirecto directo(archivo_);
    // The failed insert leaves codes 1 to 17, and row 5's description, as they were.
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 17));
    EXPECT_EQ(directo.Leer(5)->Descripcion, QStringLiteral("ALUMINIO PULIDO"));
}

TEST_F(SentenciasEmisividadBase, ModificarEscribeNullYNoFingeExito)
{
    Insertar(archivo_, {"18", "viejo", "0.3", "100"});
    // Modificar also takes the path; the description is folded to one upper-case line, as on
    // insert.
    Modificar(archivo_, {"18", "nuevo\r\nacabado", "0.75", ""});
    SqlDirecto directo(archivo_);
    auto fila = directo.Leer(18);
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->Descripcion, QStringLiteral("NUEVO ACABADO"));
    EXPECT_DOUBLE_EQ(fila->Emisividad, 0.75);
    EXPECT_EQ(fila->Temperatura, std::nullopt);  // the old temperature is cleared

    Modificar(archivo_, {"18", "con 'comillas'", "1", "250.5"});
    fila = directo.Leer(18);
    // Quotes inside the description are stored as typed.
    EXPECT_EQ(fila->Descripcion, QStringLiteral("CON 'COMILLAS'"));
    EXPECT_EQ(fila->Temperatura, 250.5);

    // A finish deleted meanwhile: reported, and nothing is created.
    try {
        // Code 30 was never inserted: Modificar throws with this message, and the table still
        // holds only codes 1 to 18.
        Modificar(archivo_, {"30", "X", "0.5", ""});
        ADD_FAILURE() << "modifying a missing code was reported as done";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Description(), QStringLiteral("No existe un material con código 30"));
    }
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 18));
}

TEST_F(SentenciasEmisividadBase, EliminarRechazaLosCodigosDeFabrica)
{
    SqlDirecto directo(archivo_);
    // Codes 18 to 21 are added; the selection below runs from 3 to 20, so it covers factory codes
    // and added ones but leaves 21 out.
    ASSERT_TRUE(directo.Ejecutar("INSERT INTO Emisividad VALUES (18, 'A', 0.5, NULL), (19, 'B', 0.5, NULL), "
                                 "(20, 'C', 0.5, NULL), (21, 'D', 0.5, NULL)"));
    QStringList seleccion;
    for (int c = 3; c <= 20; ++c)
        seleccion << QString::number(c);
    QStringList rechazados;
    for (int c = 3; c <= 17; ++c)
        rechazados << QString::number(c);
    // Eliminar returns the codes it refused, here 3 to 17, and still deletes 18, 19 and 20.
    EXPECT_EQ(Eliminar(archivo_, seleccion), rechazados);
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 17) + QList<int>{21});
    // A selection made only of refused codes returns them all, throws nothing and deletes nothing.
    EXPECT_EQ(Eliminar(archivo_, {"1", "17"}), (QStringList{"1", "17"}));
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 17) + QList<int>{21});
}

TEST_F(SentenciasEmisividadBase, EliminarVariosEsTodoONada)
{
    SqlDirecto directo(archivo_);
    // The trigger makes the database abort any delete of code 20 with the message "fila
    // protegida".
    ASSERT_TRUE(directo.Ejecutar("INSERT INTO Emisividad VALUES (18, 'A', 0.5, NULL), (19, 'B', 0.5, NULL), "
                                 "(20, 'C', 0.5, NULL);"
                                 "CREATE TRIGGER NoBorrar20 BEFORE DELETE ON Emisividad WHEN old.Codigo = 20 "
                                 "BEGIN SELECT RAISE(ABORT, 'fila protegida'); END;"));
    try {
        Eliminar(archivo_, {"18", "19", "20"});
        ADD_FAILURE() << "the deletion did not fail";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Description(), QStringLiteral("fila protegida"));
    }
    // Codes 18 and 19 come before 20 in the list yet remain, so the deletes of one call are undone
    // together when one of them fails.
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 20));
}

TEST_F(SentenciasEmisividadBase, SiguienteCodigoLibre)
{
    struct Caso {
        const char *nombre;
        QList<int> codigos;
        std::int16_t siguiente;
    };
    // SiguienteCodigo gives the lowest positive code not in use: a gap such as 4 in 1, 2, 3, 5 is
    // taken first, an empty table gives 1, and 0 and negative codes are ignored, so -3, 0, 1, 2
    // gives 3.
    const Caso casos[] = {
        {"fabrica", Intervalo(1, 17), 18},
        {"primer hueco", {1, 2, 3, 5}, 4},
        {"tabla vacia", {}, 1},
        {"falta 18", Intervalo(1, 17) + QList<int>{19}, 18},
        {"hasta 19", Intervalo(1, 19), 20},
        {"falta 1", {2, 3}, 1},
        {"codigos 0 y negativos", {-3, 0, 1, 2}, 3},
    };
    SqlDirecto directo(archivo_);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from an empty table and inserts only its own codes.
        ASSERT_TRUE(directo.Ejecutar("DELETE FROM Emisividad"));
        for (int codigo : c.codigos)
            ASSERT_TRUE(directo.Ejecutar(QStringLiteral("INSERT INTO Emisividad VALUES (%1, 'X', 0.5, NULL)").arg(codigo)));
        EXPECT_EQ(SiguienteCodigo(archivo_), c.siguiente);
    }
}

TEST_F(SentenciasEmisividadBase, SinArchivoFallaYNoLoCrea)
{
    // A path in the test folder that was never created.
    const QString falta = carpeta_.filePath(QStringLiteral("NoEsta.db"));
    try {
        Listar(falta, SentenciaPredeterminada(0));
        ADD_FAILURE() << "listed a missing database";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), ErrorEjecucion::ArchivoNoEncontrado);
    }
    EXPECT_THROW(Insertar(falta, {"18", "A", "0.5", ""}), ErrorEjecucion);
    EXPECT_THROW(Modificar(falta, {"18", "A", "0.5", ""}), ErrorEjecucion);
    EXPECT_THROW(Eliminar(falta, {"18"}), ErrorEjecucion);
    // With a missing file, SiguienteCodigo returns 1 just as for an empty table, so 1 does not
    // prove the table is empty.
    EXPECT_EQ(SiguienteCodigo(falta), 1);  // never reports
    // None of the calls above created the file.
    EXPECT_FALSE(QFile::exists(falta));
}

TEST_F(SentenciasEmisividadBase, ArchivoDeSoloLectura)
{
    // Leaves only read permissions on the copy.
    ASSERT_TRUE(QFile::setPermissions(archivo_, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    {
        const prueba::ObedecerPermisos obedecer;
        QFile prueba(archivo_);
        // If the file still opens for writing, the permissions are not enforced for this process
        // and the test cannot apply.
        if (prueba.open(QIODevice::ReadWrite))
            GTEST_SKIP() << "this process may write read-only files";

        // Reading still works: both the list and the next code, 18, come from the read-only file.
        EXPECT_EQ(CodigosDe(Listar(archivo_, SentenciaPredeterminada(0))), Intervalo(1, 17));
        EXPECT_EQ(SiguienteCodigo(archivo_), 18);
        // Runs one write and expects it to fail with ErrorBaseDatos, with the database's readonly
        // message in the description.
        const auto escribir = [&](const char *que, const auto &accion) {
            SCOPED_TRACE(que);
            try {
                accion();
                ADD_FAILURE() << "wrote to a read-only database";
            } catch (const ErrorEjecucion &e) {
                EXPECT_EQ(e.Number(), ConexionSql::ErrorBaseDatos);
                EXPECT_TRUE(e.Description().contains(QStringLiteral("readonly"))) << e.Description().toStdString();
            }
        };
        escribir("insertar", [&] { Insertar(archivo_, {"18", "A", "0.5", ""}); });
        escribir("modificar", [&] { Modificar(archivo_, {"5", "A", "0.5", ""}); });
        escribir("eliminar", [&] { Eliminar(archivo_, {"5", "18"}); });
    }
    SqlDirecto directo(archivo_);
    // None of the refused writes changed the file.
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 17));
    EXPECT_EQ(directo.Leer(5)->Descripcion, QStringLiteral("ALUMINIO PULIDO"));
}

TEST_F(SentenciasEmisividadBase, BaseBloqueadaPorOtroPrograma)
{
    const ConexionSql conexion(archivo_, QString(), 100);
    SqlDirecto otro(archivo_);
    ASSERT_TRUE(otro.Ejecutar("INSERT INTO Emisividad VALUES (18, 'A', 0.5, NULL), (19, 'B', 0.5, NULL)"));

    // Another program writing: reading goes on, writing waits and then fails.
    ASSERT_TRUE(otro.Ejecutar("BEGIN IMMEDIATE"));
    EXPECT_EQ(CodigosDe(Listar(conexion.Base(), SentenciaPredeterminada(7))), Intervalo(1, 4));
    EXPECT_THROW(Insertar(conexion.Base(), {"20", "C", "0.5", ""}), ErrorEjecucion);
    EXPECT_THROW(Modificar(conexion.Base(), {"18", "C", "0.5", ""}), ErrorEjecucion);
    try {
        Eliminar(conexion.Base(), {"18", "19"});
        ADD_FAILURE() << "deleted in a locked database";
    } catch (const ErrorEjecucion &e) {
        EXPECT_TRUE(e.Description().contains(QStringLiteral("locked"))) << e.Description().toStdString();
    }

    // Another program holding the file exclusively: even reading fails.
    ASSERT_TRUE(otro.Ejecutar("UPDATE Emisividad SET Descripcion = 'Z' WHERE Codigo = 19"));
    // An exclusive transaction keeps even readers out, so Listar throws and SiguienteCodigo falls
    // back to 1.
    ASSERT_TRUE(otro.Ejecutar("ROLLBACK; BEGIN EXCLUSIVE"));
    EXPECT_THROW(Listar(conexion.Base(), SentenciaPredeterminada(0)), ErrorEjecucion);
    EXPECT_EQ(SiguienteCodigo(conexion.Base()), 1);  // never reports
    ASSERT_TRUE(otro.Ejecutar("ROLLBACK"));

    // Nothing was changed, and the connection works again.
    EXPECT_EQ(otro.Codigos(), Intervalo(1, 19));
    EXPECT_EQ(otro.Leer(18)->Descripcion, QStringLiteral("A"));
    // Once the lock is gone, the same connection works again: codes 18 and 19 are in use, so the
    // next code is 20, and deleting them succeeds.
    EXPECT_EQ(SiguienteCodigo(conexion.Base()), 20);
    Eliminar(conexion.Base(), {"18", "19"});
    EXPECT_EQ(otro.Codigos(), Intervalo(1, 17));
}

}  // namespace
