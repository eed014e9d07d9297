// The material editor: insert and modify modes, its checks and key filters,
// and the database's failures.
#include "VentanasCatalogoPrueba.h"

#include "common/Teclado.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using prueba::Intervalo;
using prueba::SqlDirecto;
using Editor = prueba::VentanasCatalogo;

namespace {

// The application title that every message box raised in these tests is expected to carry.
const QString Titulo = modTesmora::TituloAplicacion;

// The code, emissivity and temperature boxes (1, 3 and 4) are line edits; qobject_cast gives null
// if box i is some other widget.
QLineEdit *Linea(frmInsertarMaterial *e, int i) { return qobject_cast<QLineEdit *>(e->txtValor(i)); }
// The description, box 2, is a plain text edit, so it takes line breaks and needs its own cast.
QPlainTextEdit *Descripcion(frmInsertarMaterial *e) { return qobject_cast<QPlainTextEdit *>(e->txtValor(2)); }

// The box is given the focus before typing, so the keys reach it the way a user's would.
void EscribirEn(QWidget *caja, const QString &texto)
{
    caja->setFocus();
    prueba::Escribir(caja, texto);
}

}  // namespace

// Factory finishes hold codes 1 to 17, so an editor opened from the Tools menu proposes 18 and
// keeps the button disabled until the required boxes are filled.
TEST_F(Editor, InsertarDesdeHerramientas)
{
    frmInsertarMaterial *e = AbrirEditor();
    ASSERT_TRUE(e);
    EXPECT_EQ(mdi->VentanaActiva(), e);
    EXPECT_EQ(e->Tag(), QStringLiteral("0"));
    EXPECT_EQ(e->Caption(), QStringLiteral("Insertar Acabado Superficial"));
    EXPECT_EQ(e->cmdAceptar()->text(), QStringLiteral("&Insertar"));
    EXPECT_EQ(e->cmdAceptar()->toolTip(), QStringLiteral("Insertar Acabado Superficial"));
    EXPECT_FALSE(e->Modificar());
    EXPECT_EQ(e->TextoValor(1), QStringLiteral("18"));  // the next free code
    EXPECT_TRUE(Linea(e, 1)->isReadOnly());
    EXPECT_FALSE(e->cmdAceptar()->isEnabled());

    // Typed in lower case, shown and stored in capitals; a line break becomes a blank.
    EscribirEn(Descripcion(e), QStringLiteral("lámina"));
    // Ctrl+Return puts a line break in the description; the box shows it as "\n", but the stored
    // row has a blank in its place.
    QTest::keyClick(Descripcion(e), Qt::Key_Return, Qt::ControlModifier);
    prueba::Escribir(Descripcion(e), QStringLiteral("lisa"));
    EXPECT_EQ(e->TextoValor(2), QStringLiteral("LÁMINA\nLISA"));
    EXPECT_FALSE(e->cmdAceptar()->isEnabled());
    // A description and an emissivity are enough to enable the button; the temperature is
    // optional.
    EscribirEn(Linea(e, 3), QStringLiteral("0.5"));
    EXPECT_TRUE(e->cmdAceptar()->isEnabled());
    // A temperature that is no number keeps the button disabled.
    EscribirEn(Linea(e, 4), QStringLiteral("-"));
    EXPECT_FALSE(e->cmdAceptar()->isEnabled());
    Linea(e, 4)->clear();
    EXPECT_TRUE(e->cmdAceptar()->isEnabled());

    e->cmdAceptar()->click();
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, QStringLiteral("Los datos se han insertado con éxito."));
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbInformation | vb::vbOKOnly);
    EXPECT_EQ(Guion::Mostrados()[0].titulo, Titulo);
    // The row is read straight from the file, apart from the editor's own connection; an empty
    // temperature is stored as NULL.
    SqlDirecto directo(archivo_);
    const auto fila = directo.Leer(18);
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->Descripcion, QStringLiteral("LÁMINA LISA"));
    EXPECT_DOUBLE_EQ(fila->Emisividad, 0.5);
    EXPECT_EQ(fila->Temperatura, std::nullopt);

    // Ready for the next one.
    EXPECT_EQ(e->TextoValor(1), QStringLiteral("19"));
    EXPECT_EQ(e->TextoValor(2), QString());
    EXPECT_EQ(e->TextoValor(3), QString());
    // After a save the focus goes back to the description, ready for the next material.
    EXPECT_EQ(e->focusWidget(), Descripcion(e));
}

// Row 18 exists before the editor opens, so the next free code it proposes is 19.
TEST_F(Editor, ModificarYVolverAInsertar)
{
    SqlDirecto directo(archivo_);
    ASSERT_TRUE(directo.Ejecutar("INSERT INTO Emisividad VALUES (18, 'VIEJO', 0.3, 100)"));
    frmInsertarMaterial *e = AbrirEditor();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->TextoValor(1), QStringLiteral("19"));
    // Switching to modify mode also changes the caption and the button's tooltip, as checked
    // below.
    e->setModificar(true);
    e->setTextoValor(1, QStringLiteral("18"));
    e->setTextoValor(2, QStringLiteral("VIEJO"));
    e->setTextoValor(3, QStringLiteral("0.3"));
    e->setTextoValor(4, QStringLiteral("100.0"));
    EXPECT_EQ(e->Caption(), QStringLiteral("Modificar Acabado Superficial"));
    EXPECT_EQ(e->cmdAceptar()->toolTip(), QStringLiteral("Modificar Acabado Superficial"));

    // Emissivities 0 and 1 are saved; a blank temperature clears the old one.
    for (const char *emisividad : {"1", "0"}) {
        // Each pass sets modify mode again, because a successful save puts the editor back into
        // insert mode.
        e->setModificar(true);
        e->setTextoValor(1, QStringLiteral("18"));
        e->setTextoValor(2, QStringLiteral("nuevo"));
        e->setTextoValor(3, QString::fromLatin1(emisividad));
        e->setTextoValor(4, QString());
        Guion::Limpiar();
        e->cmdAceptar()->click();
        EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Los datos se han modificado con éxito.")});
        const auto fila = directo.Leer(18);
        ASSERT_TRUE(fila);
        EXPECT_EQ(fila->Descripcion, QStringLiteral("NUEVO"));
        EXPECT_DOUBLE_EQ(fila->Emisividad, QString::fromLatin1(emisividad).toDouble());
        // The blank temperature replaced the old 100, so the earlier value is cleared rather than
        // kept.
        EXPECT_EQ(fila->Temperatura, std::nullopt);
        // Back to insert mode with the next free code and empty boxes.
        EXPECT_FALSE(e->Modificar());
        EXPECT_EQ(e->Caption(), QStringLiteral("Insertar Acabado Superficial"));
        EXPECT_EQ(e->cmdAceptar()->text(), QStringLiteral("&Insertar"));
        EXPECT_EQ(e->TextoValor(1), QStringLiteral("19"));
        EXPECT_EQ(e->TextoValor(2), QString());
    }
    // Modifying never adds a row: the table still holds only codes 1 to 18.
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 18));
}

TEST_F(Editor, LasComprobacionesDetienenElGuardado)
{
    frmInsertarMaterial *e = AbrirEditor();
    ASSERT_TRUE(e);
    // caja is the number of the box that should take the focus once the warning is shown.
    struct Caso {
        const char *descripcion, *emisividad, *temperatura;
        const char *mensaje;
        int caja;
    };
    // Texts go in through setTextoValor, so the key filters never see them; this is how "-0.5" and
    // "12-" reach the checks. A description of blanks counts as empty.
    const Caso casos[] = {
        {"  ", "0.5", "", "Por favor ingrese la Descripción del material.", 2},
        {"X", "", "", "Por favor ingrese la Emisividad del material.", 3},
        {"X", "1.01", "", "La Emisividad del material debe estar en el rango [0, 1].", 3},
        {"X", "-0.5", "", "La Emisividad del material debe estar en el rango [0, 1].", 3},
        {"X", "0.5", "12-", "Por favor ingrese la Temperatura del material.", 4},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje);
        e->setTextoValor(2, QString::fromUtf8(c.descripcion));
        e->setTextoValor(3, QString::fromLatin1(c.emisividad));
        e->setTextoValor(4, QString::fromLatin1(c.temperatura));
        Guion::Limpiar();
        // The handler is called directly, so the checks run even for texts that would leave the
        // button disabled.
        e->cmdAceptar_Click();
        ASSERT_EQ(Guion::Mostrados().size(), 1);
        EXPECT_EQ(Guion::Mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbExclamation | vb::vbOKOnly);
        EXPECT_EQ(e->focusWidget(), e->txtValor(c.caja));
        EXPECT_EQ(e->TextoValor(3), QString::fromLatin1(c.emisividad));  // the boxes keep their texts
    }
    // No case saved anything: only the factory codes remain.
    EXPECT_EQ(SqlDirecto(archivo_).Codigos(), Intervalo(1, 17));
}

TEST_F(Editor, TeclasDeLasCajas)
{
    frmInsertarMaterial *e = AbrirEditor();
    ASSERT_TRUE(e);
    struct Caso {
        int caja;
        const char *tecleado;
        const char *queda;
    };
    // Each case is typed into an emptied box; the text that stays shows which keys the filter
    // turned down or rewrote.
    const Caso casos[] = {
        {3, ",", "0."},         // a point into an empty box comes with its zero
        {3, ".5.", "0.5"},      // a second point is refused
        {3, "-0.5a", "0.5"},    // no sign and no letters in the emissivity
        {4, "-12", "-12"},      // a temperature may be negative
        {4, "1-2", "12"},       // but the sign comes first
        {4, "--1", "-1"},       // and only once
        {4, "-.", "-0."},       // minus, point gives minus, zero, point
        {2, "acero-inox.", "ACERO-INOX."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecleado);
        // Clearing first matters, because the leading-zero and sign rules depend on what the box
        // already holds.
        e->setTextoValor(c.caja, QString());
        EscribirEn(e->txtValor(c.caja), QString::fromLatin1(c.tecleado));
        EXPECT_EQ(e->TextoValor(c.caja), QString::fromLatin1(c.queda));
    }

    // Enter moves on only from a box that holds a number, and is never typed.
    e->setTextoValor(3, QStringLiteral("0.5"));
    // 0.5 is a number, so Enter moves the focus on to the temperature box.
    Linea(e, 3)->setFocus();
    QTest::keyClick(Linea(e, 3), Qt::Key_Return);
    Procesar();
    EXPECT_EQ(e->focusWidget(), e->txtValor(4));
    // The description is not a number box, so Enter neither moves the focus nor adds a line break.
    e->setTextoValor(2, QStringLiteral("ACERO"));
    Descripcion(e)->setFocus();
    QTest::keyClick(Descripcion(e), Qt::Key_Return);
    Procesar();
    EXPECT_EQ(e->focusWidget(), Descripcion(e));
    EXPECT_EQ(e->TextoValor(2), QStringLiteral("ACERO"));
    // The caret stays where it was when the text is put in capitals.
    QTextCursor cursor = Descripcion(e)->textCursor();
    // The caret is put after "AC"; typing x gives "ACXERO" and leaves the caret just after the x,
    // at 3.
    cursor.setPosition(2);
    Descripcion(e)->setTextCursor(cursor);
    prueba::Escribir(Descripcion(e), QStringLiteral("x"));
    EXPECT_EQ(e->TextoValor(2), QStringLiteral("ACXERO"));
    EXPECT_EQ(Descripcion(e)->textCursor().position(), 3);
    // Never longer than 120 characters.
    e->setTextoValor(2, QString(130, u'a'));
    EXPECT_EQ(e->TextoValor(2), QString(120, u'A'));
}

// Escape closes the editor without saving, so row 18 keeps its old description.
TEST_F(Editor, CancelarDescartaYLaSiguienteAperturaInserta)
{
    SqlDirecto directo(archivo_);
    ASSERT_TRUE(directo.Ejecutar("INSERT INTO Emisividad VALUES (18, 'A', 0.5, NULL)"));
    frmInsertarMaterial *e = AbrirEditor();
    e->setModificar(true);
    e->setTextoValor(1, QStringLiteral("18"));
    e->setTextoValor(2, QStringLiteral("B"));
    e->setTextoValor(3, QStringLiteral("0.7"));
    Linea(e, 3)->setFocus();
    QTest::keyClick(Linea(e, 3), Qt::Key_Escape);
    Procesar();
    EXPECT_FALSE(VentanaEditor());
    EXPECT_EQ(directo.Leer(18)->Descripcion, QStringLiteral("A"));

    // The reopened editor starts in insert mode again, and cancelling shows no message.
    e = AbrirEditor();
    EXPECT_FALSE(e->Modificar());
    EXPECT_EQ(e->TextoValor(1), QStringLiteral("19"));
    EXPECT_EQ(e->TextoValor(2), QString());
    e->cmdCancelar()->click();
    Procesar();
    EXPECT_FALSE(VentanaEditor());
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(Editor, UnGuardadoQueFallaNoCambiaNada)
{
    frmInsertarMaterial *e = AbrirEditor();
    ASSERT_TRUE(e);
    SqlDirecto directo(archivo_);
    // Records the code and the mode before saving, then expects exactly one critical error and the
    // boxes and mode left as they were; box 2 reads "NUEVO" because setting it turns it into
    // capitals.
    const auto fallo = [&](const char *que) {
        SCOPED_TRACE(que);
        Guion::Limpiar();
        const QString codigo = e->TextoValor(1);
        const bool modificar = e->Modificar();
        e->cmdAceptar()->click();
        const QList<Guion::Mostrado> vistos = Guion::Mostrados();
        ASSERT_EQ(vistos.size(), 1);
        EXPECT_TRUE(vistos[0].texto.startsWith(QStringLiteral("Error inesperado: "))) << vistos[0].texto.toStdString();
        EXPECT_EQ(vistos[0].estilo, vb::vbCritical | vb::vbOKOnly);
        EXPECT_EQ(vistos[0].titulo, Titulo);
        // The boxes and the mode stay as they were.
        EXPECT_EQ(e->TextoValor(1), codigo);
        EXPECT_EQ(e->TextoValor(2), QStringLiteral("NUEVO"));
        EXPECT_EQ(e->Modificar(), modificar);
    };

    // A code already in use.
    e->setTextoValor(1, QStringLiteral("5"));
    e->setTextoValor(2, QStringLiteral("nuevo"));
    e->setTextoValor(3, QStringLiteral("0.5"));
    fallo("codigo en uso");
    EXPECT_EQ(directo.Leer(5)->Descripcion, QStringLiteral("ALUMINIO PULIDO"));

    // A finish deleted meanwhile is not reported as modified.
    e->setModificar(true);
    // Code 30 was never stored, so a modification matching no row ends in an error, not a report
    // of success.
    e->setTextoValor(1, QStringLiteral("30"));
    fallo("codigo borrado");

    // Another program holds the database for writing.
    e->setModificar(false);
    e->setTextoValor(1, QStringLiteral("18"));
    {
        // BEGIN IMMEDIATE takes SQLite's write lock on a second connection, so the editor's write
        // fails; the rollback releases the lock before the scope ends.
        SqlDirecto otro(archivo_);
        ASSERT_TRUE(otro.Ejecutar("BEGIN IMMEDIATE"));
        fallo("bloqueada");
        otro.Ejecutar("ROLLBACK");
    }

    // The database is gone: the next free code falls back to 1.
    const QString archivo = modTesmora::ArchivoBaseDatos;
    // The real path is saved here and restored below, so the checks that follow use the test
    // database again.
    modTesmora::ArchivoBaseDatos = carpeta_.filePath(QStringLiteral("NoEsta.db"));
    fallo("sin base");
    // Borrar works out the next free code again; with no database to read it falls back to 1.
    e->Borrar();
    EXPECT_EQ(e->TextoValor(1), QStringLiteral("1"));
    modTesmora::ArchivoBaseDatos = archivo;
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 17));

    // A read-only file.
    ASSERT_TRUE(QFile::setPermissions(archivo_, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    {
        // ObedecerPermisos stays active only within this scope; if the file still opens for
        // writing, the read-only case cannot be shown and the test is skipped.
        const prueba::ObedecerPermisos obedecer;
        QFile prueba(archivo_);
        if (prueba.open(QIODevice::ReadWrite))
            GTEST_SKIP() << "this process may write read-only files";
        // Reading still works on the read-only file, so the next free code is 18 again; only the
        // write fails.
        e->Borrar();
        EXPECT_EQ(e->TextoValor(1), QStringLiteral("18"));
        e->setTextoValor(2, QStringLiteral("nuevo"));
        e->setTextoValor(3, QStringLiteral("0.5"));
        fallo("solo lectura");
    }
    // None of the failed saves added a row.
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 17));
}
