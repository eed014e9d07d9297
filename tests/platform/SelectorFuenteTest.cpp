// The font dialog: the face it opens on, the name it gives back, its size
// range and the refusals that keep it open.
#include "platform/Mensajes.h"
#include "platform/SelectorFuente.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts and ends with an empty Guion and with scripting on. Any refusal message the
// dialog raises is recorded in Mostrados instead of blocking on a real box.
class DialogoDeFuente : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guion::Limpiar();
        Guion::Activar(true);
    }
    void TearDown() override
    {
        Guion::Limpiar();
    }
};

// Collects the item captions in row order, for comparing a whole list at once.
QStringList Textos(const QListWidget *lista)
{
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        t << lista->item(i)->text();
    return t;
}

// Select all plus Delete empties the field first, so an empty text leaves it empty. keyClicks then
// types letter by letter, so the dialog reacts as it would to a user.
void Escribir(QLineEdit *caja, const QString &texto)
{
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
}

}  // namespace

TEST_F(DialogoDeFuente, OpensOnTheFaceTheNameIsDrawnWithAndAcceptedUnchangedKeepsTheName)
{
    // "Courier New" and "Arial" are drawn here by their metric twins.
    const struct {
        const char *nombre, *cara;
    } casos[] = {{"Courier New", "Liberation Mono"}, {"Arial", "Liberation Sans"},
                 {"Liberation Serif", "Liberation Serif"}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Font name, size 11, bold and italic, with sizes allowed from 8 to 12 points.
        SelectorFuente d({QString::fromLatin1(k.nombre), 11, true, true}, 8, 12);
        // The name box shows the face the name is actually drawn with, not the name asked for.
        EXPECT_EQ(d.txtFuente->text(), QString::fromLatin1(k.cara));
        ASSERT_TRUE(d.lstFuentes->currentItem());
        EXPECT_EQ(d.lstFuentes->currentItem()->text(), QString::fromLatin1(k.cara));
        // The style caption comes from bold and italic both being set.
        EXPECT_EQ(d.txtEstilo->text(), QStringLiteral("Negrita Cursiva"));
        EXPECT_EQ(d.txtTamano->text(), QStringLiteral("11"));
        EXPECT_EQ(d.lblEjemplo->font().family(), QString::fromLatin1(k.cara));
        d.cmdAceptar->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        const SelectorFuente::Fuente f = d.Resultado();
        // Accepted unchanged, the result keeps the name that was asked for, not the face that was
        // shown.
        EXPECT_EQ(f.Nombre, QString::fromLatin1(k.nombre));
        EXPECT_EQ(f.Tamano, 11.0);
        EXPECT_TRUE(f.Negrita);
        EXPECT_TRUE(f.Cursiva);
    }
    // Only valid data was accepted, so not one message was raised across all cases.
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(DialogoDeFuente, AFacePickedIsGivenByItsOwnName)
{
    SelectorFuente d({QStringLiteral("Courier New"), 10, false, false}, 8, 12);
    const QList<QListWidgetItem *> serif = d.lstFuentes->findItems(QStringLiteral("Liberation Serif"), Qt::MatchExactly);
    ASSERT_EQ(serif.size(), 1);
    d.lstFuentes->setCurrentItem(serif.first());
    EXPECT_EQ(d.txtFuente->text(), QStringLiteral("Liberation Serif"));
    // Row 2 of the style list is plain bold, so italic is off in the result.
    d.lstEstilos->setCurrentRow(2);
    EXPECT_EQ(d.txtEstilo->text(), QStringLiteral("Negrita"));
    d.cmdAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Resultado().Nombre, QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(d.Resultado().Negrita);
    EXPECT_FALSE(d.Resultado().Cursiva);

    // Typed in other letters, a face is found in the list and given as listed.
    SelectorFuente e({QStringLiteral("Courier New"), 10, false, false}, 8, 12);
    // Typed in lower case, the text still selects the listed item, and the result takes the list's
    // spelling.
    Escribir(e.txtFuente, QStringLiteral("liberation sans"));
    ASSERT_TRUE(e.lstFuentes->currentItem());
    EXPECT_EQ(e.lstFuentes->currentItem()->text(), QStringLiteral("Liberation Sans"));
    e.cmdAceptar->click();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(e.Resultado().Nombre, QStringLiteral("Liberation Sans"));
}

TEST_F(DialogoDeFuente, OnlySizesInTheRangeAreOfferedAndTaken)
{
    SelectorFuente d({QStringLiteral("Courier New"), 10, false, false}, 8, 12);
    // Every whole size from the minimum to the maximum is listed, and the starting size 10 is
    // selected.
    EXPECT_EQ(Textos(d.lstTamanos), (QStringList{"8", "9", "10", "11", "12"}));
    ASSERT_TRUE(d.lstTamanos->currentItem());
    EXPECT_EQ(d.lstTamanos->currentItem()->text(), QStringLiteral("10"));

    const QString mensaje = QStringLiteral("El tamaño debe estar entre 8 y 12 puntos.");
    const struct {
        const char *texto;
        double puntos;  // 0: refused
    } casos[] = {{"16", 0},  {"7", 0},   {"12.5", 0}, {"7.99", 0}, {"", 0},   {"diez", 0},
                 {"1e1", 0}, {"8", 8},  {"12", 12},  {"9.5", 9.5}, {"10,5", 10.5}, {" 11 ", 11}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.texto);
        SelectorFuente e({QStringLiteral("Courier New"), 10, false, false}, 8, 12);
        // Shown, so that isVisible can prove a refused dialog stayed open.
        e.show();
        // Cleared after construction so that only a message raised by this click is counted.
        Guion::Limpiar();
        Escribir(e.txtTamano, QString::fromLatin1(k.texto));
        e.cmdAceptar->click();
        if (k.puntos == 0) {
            // Refused with the range, and the dialog stays open on the size.
            EXPECT_EQ(Guion::Textos(), QStringList{mensaje});
            ASSERT_EQ(Guion::Mostrados().size(), 1);
            EXPECT_EQ(Guion::Mostrados()[0].titulo, QStringLiteral("Fuente"));
            EXPECT_TRUE(e.isVisible());
            EXPECT_NE(e.result(), QDialog::Accepted);
            EXPECT_EQ(e.txtTamano->text(), QString::fromLatin1(k.texto));
        } else {
            EXPECT_TRUE(Guion::Mostrados().isEmpty());
            EXPECT_EQ(e.result(), QDialog::Accepted);
            EXPECT_DOUBLE_EQ(e.Resultado().Tamano, k.puntos);
        }
    }
}

TEST_F(DialogoDeFuente, AStartingSizeOutsideTheRangeShowsAndMustBeChanged)
{
    // A starting size of 14 lies outside 8–12: it is shown in the text box but no list row is
    // selected.
    SelectorFuente d({QStringLiteral("Courier New"), 14, false, false}, 8, 12);
    d.show();
    EXPECT_EQ(d.txtTamano->text(), QStringLiteral("14"));
    EXPECT_FALSE(d.lstTamanos->currentItem());
    d.cmdAceptar->click();
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("El tamaño debe estar entre 8 y 12 puntos.")});
    EXPECT_TRUE(d.isVisible());
    // Row 4 is the fifth listed size, 12 (8, 9, 10, 11, 12), and choosing it rewrites the text
    // box.
    d.lstTamanos->setCurrentRow(4);
    EXPECT_EQ(d.txtTamano->text(), QStringLiteral("12"));
    d.cmdAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Resultado().Tamano, 12.0);
}

TEST_F(DialogoDeFuente, ATypedFaceTheFontSystemLacksIsRefused)
{
    SelectorFuente d({QStringLiteral("Courier New"), 10, false, false}, 8, 12);
    d.show();
    // Typed, a name the font system has no face for is refused when Aceptar is clicked, not while
    // it is typed.
    Escribir(d.txtFuente, QStringLiteral("Tesmora Sin Fuente"));
    d.cmdAceptar->click();
    EXPECT_EQ(Guion::Textos(),
              QStringList{QStringLiteral("No hay ninguna fuente con ese nombre.\nElija una fuente de la lista de fuentes.")});
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    // Cancelled, nothing is given.
    d.cmdCancelar->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
}
