// The catalogue window: opened from the Tools menu and by an input window,
// the query builder, choosing a finish for the caller's box, deleting with the
// Delete key, and the database's failures.
#include "VentanasCatalogoPrueba.h"

#include "common/Teclado.h"
#include "shell/modHook.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using prueba::Intervalo;
using prueba::SqlDirecto;
using Catalogo = prueba::VentanasCatalogo;

namespace {

const QString Titulo = modTesmora::TituloAplicacion;

void EscribirEn(QWidget *caja, const QString &texto)
{
    caja->setFocus();
    prueba::Escribir(caja, texto);
}

// The query builder set to a field, a relation and the values.
void Criterio(frmConsultarMateriales *c, int campo, int relacion, const QString &v1, const QString &v2 = QString())
{
    c->cboTipoConsulta()->setCurrentIndex(campo);
    c->cboRelacion()->setCurrentIndex(relacion);
    if (campo == 1) {
        c->txtValor(3)->setText(v1);
    } else {
        c->txtValor(1)->setText(v1);
        c->txtValor(2)->setText(v2);
    }
}

}  // namespace

TEST_F(Catalogo, DesdeHerramientasListaLosAcabadosDeFabrica)
{
    frmConsultarMateriales *c = AbrirCatalogo();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Caption(), QStringLiteral("Consulta de Acabados Superficiales"));
    EXPECT_EQ(c->Tag(), QStringLiteral("0"));
    EXPECT_EQ(mdi->VentanaActiva(), c);
    // Nothing listed at first: ShowAll was never set.
    EXPECT_EQ(c->MSFG()->Rows(), 1);
    EXPECT_EQ(c->Indice(), 0);
    EXPECT_EQ(c->cmdAceptar()->text(), QStringLiteral("&Modificar"));
    EXPECT_EQ(c->cmdAceptar()->toolTip(), QStringLiteral("Modificar material seleccionado"));
    EXPECT_TRUE(c->cmdAceptar()->isEnabled());
    EXPECT_FALSE(c->cmdMostrarTodo()->isHidden());
    EXPECT_FALSE(c->cmdConsultar()->isEnabled());
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    // With nothing listed the focus moves on past the grid.
    EXPECT_EQ(c->focusWidget(), c->cmdNuevo());

    SqlDirecto(archivo_).Ejecutar("INSERT INTO Emisividad VALUES (0, 'A MANO', 0.5, NULL)");
    c->cmdMostrarTodo()->click();
    EXPECT_TRUE(c->cmdMostrarTodo()->isHidden());
    EXPECT_EQ(Listados(c), Intervalo(1, 17));  // code 0 left out
    const GridModel *g = c->MSFG();
    const QStringList encabezado{g->TextMatrix(0, 0), g->TextMatrix(0, 1), g->TextMatrix(0, 2), g->TextMatrix(0, 3)};
    EXPECT_EQ(encabezado, (QStringList{" Código ", " Descripción ", " Emisividad ", " Temperatura (°F) "}));
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 1);
    // Cells as the table holds them: emissivity "0.0#", temperature "0.0##".
    const QStringList primera{g->TextMatrix(1, 0), g->TextMatrix(1, 1), g->TextMatrix(1, 2), g->TextMatrix(1, 3)};
    EXPECT_EQ(primera, (QStringList{"1", "ACERO AL CARBONO OXIDADO", "0.8", "392.0"}));
    EXPECT_EQ(g->TextMatrix(5, 2), QStringLiteral("0.05"));
    EXPECT_EQ(g->TextMatrix(5, 3), QString());
    EXPECT_EQ(g->CellAlignment(5, 1), GridModel::AlignLeftCenter);
    EXPECT_EQ(g->CellAlignment(5, 2), GridModel::AlignCenterCenter);
    EXPECT_EQ(g->Row(), 0);
    EXPECT_EQ(c->UltimaSentencia().Texto, SentenciasEmisividad::ListaTodos);

    // Without the database file nothing can be modified or added.
    modTesmora::BaseDatosDisponible = false;
    c->Activar();
    EXPECT_FALSE(c->cmdAceptar()->isEnabled());
    EXPECT_FALSE(c->cmdNuevo()->isEnabled());
    modTesmora::BaseDatosDisponible = true;
    c->Activar();
    EXPECT_TRUE(c->cmdAceptar()->isEnabled());
    EXPECT_TRUE(c->cmdNuevo()->isEnabled());
}

TEST_F(Catalogo, ConstruirUnaConsulta)
{
    frmConsultarMateriales *c = AbrirCatalogo();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cboTipoConsulta()->count(), 4);
    EXPECT_EQ(c->cboRelacion()->itemText(6), QStringLiteral("Rango"));

    // Code equal to 5, typed.
    EscribirEn(c->txtValor(1), QStringLiteral("5"));
    EXPECT_TRUE(c->cmdConsultar()->isEnabled());
    c->cmdConsultar()->click();
    EXPECT_EQ(Listados(c), QList<int>{5});
    EXPECT_TRUE(c->cmdMostrarTodo()->isHidden());

    // A range typed backwards is put in order in the boxes too.
    c->cboRelacion()->setCurrentIndex(6);
    EXPECT_FALSE(c->lblA()->isHidden());
    EXPECT_FALSE(c->txtValor(2)->isHidden());
    EXPECT_EQ(c->MSFG()->Rows(), 1);  // a new criterion empties the list
    c->txtValor(1)->setText(QStringLiteral("10"));
    EXPECT_FALSE(c->cmdConsultar()->isEnabled());  // the second box is empty
    c->txtValor(2)->setText(QStringLiteral("2"));
    c->cmdConsultar()->click();
    EXPECT_EQ(Listados(c), Intervalo(2, 10));
    EXPECT_EQ(c->txtValor(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(c->txtValor(2)->text(), QStringLiteral("10"));

    // Changing a value empties the list.
    c->txtValor(2)->setText(QStringLiteral("11"));
    EXPECT_EQ(c->MSFG()->Rows(), 1);

    // The description: the search box replaces the number boxes.
    c->cboTipoConsulta()->setCurrentIndex(1);
    EXPECT_EQ(c->cboRelacion()->itemText(0), QStringLiteral("Todas las palabras"));
    EXPECT_TRUE(c->txtValor(1)->isHidden());
    EXPECT_TRUE(c->txtValor(2)->isHidden());
    EXPECT_TRUE(c->lblA()->isHidden());
    EXPECT_FALSE(c->txtValor(3)->isHidden());
    EXPECT_FALSE(c->cmdConsultar()->isEnabled());
    EscribirEn(c->txtValor(3), QStringLiteral("inox acero"));
    c->cmdConsultar()->click();
    EXPECT_EQ(Listados(c), (QList<int>{2, 8, 9}));
    Criterio(c, 1, 3, QStringLiteral("acero aluminio"));  // none of these words
    c->cmdConsultar()->click();
    EXPECT_EQ(Listados(c), (QList<int>{4, 13, 14, 15, 16}));

    // Emissivity at least 0.9, the point typed as a comma.
    Criterio(c, 3, 3, QString());
    EscribirEn(c->txtValor(1), QStringLiteral(",9"));
    EXPECT_EQ(c->txtValor(1)->text(), QStringLiteral("0.9"));
    c->cmdConsultar()->click();
    EXPECT_EQ(Listados(c), (QList<int>{13, 14, 16}));
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(Catalogo, UnaBusquedaSinResultadosAvisaYNoSeRepite)
{
    frmConsultarMateriales *c = AbrirCatalogo();
    ASSERT_TRUE(c);
    Criterio(c, 0, 0, QStringLiteral("99"));
    c->cmdConsultar()->click();
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    const Guion::Mostrado aviso = Guion::Mostrados().first();
    EXPECT_EQ(aviso.texto, QStringLiteral("No se encontró ningún registro bajo estos parámetros."));
    EXPECT_EQ(aviso.estilo, vb::vbInformation | vb::vbOKOnly);
    EXPECT_EQ(aviso.titulo, Titulo);
    EXPECT_EQ(c->MSFG()->Rows(), 1);
    EXPECT_TRUE(c->UltimaSentencia().Vacia());
    c->Activar();
    EXPECT_EQ(Guion::Mostrados().size(), 1);  // nothing is run again
}

TEST_F(Catalogo, TeclasDeLasCajasDeValor)
{
    frmConsultarMateriales *c = AbrirCatalogo();
    ASSERT_TRUE(c);
    QLineEdit *v1 = c->txtValor(1);
    EscribirEn(v1, QStringLiteral("a1-b2.,3x"));
    EXPECT_EQ(v1->text(), QStringLiteral("12.3"));  // letters, minus and a second point refused
    // Enter moves on only while the box holds a number; it is never typed.
    v1->setFocus();
    QTest::keyClick(v1, Qt::Key_Return);
    Procesar();
    EXPECT_EQ(c->focusWidget(), c->txtValor(2)->isHidden() ? static_cast<QWidget *>(c->cmdConsultar()) : c->txtValor(2));
    v1->clear();
    Procesar();
    v1->setFocus();
    QTest::keyClick(v1, Qt::Key_Return);
    Procesar();
    EXPECT_EQ(c->focusWidget(), v1);
    EXPECT_EQ(v1->text(), QString());

    // The search box takes any text, but a point is still one point.
    c->cboTipoConsulta()->setCurrentIndex(1);
    QLineEdit *v3 = c->txtValor(3);
    EscribirEn(v3, QStringLiteral("Lámina-x.y,z"));
    EXPECT_EQ(v3->text(), QStringLiteral("Lámina-x.yz"));
    // Enter in a list moves on as Tab does.
    c->cboRelacion()->setFocus();
    QTest::keyClick(c->cboRelacion(), Qt::Key_Return);
    Procesar();
    EXPECT_EQ(c->focusWidget(), v3);
}

TEST_F(Catalogo, ElegirUnAcabadoParaLaCajaDelLlamador)
{
    auto *datos = new VentanaDatosDePrueba;
    datos->Mostrar();
    frmConsultarMateriales *c = datos->ConsultarMaterial(7);  // bare surface of a flat window
    ASSERT_TRUE(c);
    Procesar();
    EXPECT_EQ(mdi->VentanaActiva(), c);
    EXPECT_EQ(Listados(c), Intervalo(1, 4));
    EXPECT_FALSE(c->ShowAll());
    EXPECT_FALSE(c->cmdMostrarTodo()->isHidden());
    EXPECT_EQ(c->cmdAceptar()->text(), QStringLiteral("&Aceptar"));
    EXPECT_EQ(c->cmdAceptar()->toolTip(), QStringLiteral("Aceptar material seleccionado"));

    // "Mostrar todos" lists every finish and hides itself.
    c->cmdMostrarTodo()->click();
    Procesar();
    EXPECT_EQ(Listados(c), Intervalo(1, 17));
    EXPECT_TRUE(c->cmdMostrarTodo()->isHidden());

    // A range of rows is no choice.
    Seleccionar(c, 2, 4);
    c->cmdAceptar()->click();
    EXPECT_TRUE(datos->recibidos.isEmpty());
    EXPECT_TRUE(VentanaCatalogo());

    // A double click on one row hands its code over and closes the catalogue.
    const int fila = FilaDe(c, 12);
    Seleccionar(c, fila, fila);
    GridView *vista = c->MSFGResultados();
    const QRect celda = vista->visualRect(vista->model()->index(fila, 1));
    ASSERT_TRUE(celda.isValid());
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, celda.center());
    Procesar();
    EXPECT_EQ(datos->recibidos, (QList<QPair<int, QString>>{{7, QStringLiteral("12")}}));
    EXPECT_FALSE(VentanaCatalogo());
    EXPECT_EQ(mdi->VentanaActiva(), datos);

    // Opened again for the outer surface: the default list is codes 5 and up,
    // and Enter in the grid chooses.
    c = datos->ConsultarMaterial(5);
    Procesar();
    EXPECT_EQ(Listados(c), Intervalo(5, 17));
    Seleccionar(c, 1, 1);
    c->MSFGResultados()->setFocus();
    QTest::keyClick(c->MSFGResultados(), Qt::Key_Return);
    Procesar();
    EXPECT_EQ(datos->recibidos.last(), (QPair<int, QString>{5, QStringLiteral("5")}));
    EXPECT_FALSE(VentanaCatalogo());
}

TEST_F(Catalogo, SiElLlamadorSeCierraLaEleccionNoHaceNada)
{
    auto *datos = new VentanaDatosDePrueba;
    datos->Mostrar();
    frmConsultarMateriales *c = datos->ConsultarMaterial(5);
    Procesar();
    ASSERT_EQ(Listados(c), Intervalo(5, 17));
    datos->Descargar();
    Procesar();
    EXPECT_EQ(c->frmDestino(), nullptr);

    Seleccionar(c, 1, 1);
    c->cmdAceptar()->click();
    EXPECT_TRUE(VentanaCatalogo());  // still open: there is nobody to hand the code to
    // The next activation turns it into Tools mode.
    c->Activar();
    EXPECT_EQ(c->Indice(), 0);
    EXPECT_EQ(c->cmdAceptar()->text(), QStringLiteral("&Modificar"));
}

TEST_F(Catalogo, CerrarloDevuelveElEstadoInicial)
{
    const int enganches = modHook::NumEnganches();
    auto *datos = new VentanaDatosDePrueba;
    datos->Mostrar();
    frmConsultarMateriales *c = datos->ConsultarMaterial(5);
    Procesar();
    EXPECT_EQ(modHook::NumEnganches(), enganches + 1);  // the grid scrolls with the wheel
    c->cmdCancelar()->click();
    Procesar();
    EXPECT_FALSE(VentanaCatalogo());
    EXPECT_EQ(modHook::NumEnganches(), enganches);
    EXPECT_TRUE(datos->recibidos.isEmpty());

    // Opened from the menu afterwards: a new window with nothing listed.
    c = AbrirCatalogo();
    EXPECT_EQ(c->MSFG()->Rows(), 1);
    EXPECT_FALSE(c->ShowAll());
    EXPECT_EQ(c->frmDestino(), nullptr);
    EXPECT_FALSE(c->cmdMostrarTodo()->isHidden());
    // Esc closes it too.
    c->cboTipoConsulta()->setFocus();
    QTest::keyClick(c->cboTipoConsulta(), Qt::Key_Escape);
    Procesar();
    EXPECT_FALSE(VentanaCatalogo());
}

TEST_F(Catalogo, LaTeclaSuprimirEliminaSalvoLosDeFabrica)
{
    SqlDirecto directo(archivo_);
    ASSERT_TRUE(directo.Ejecutar("INSERT INTO Emisividad VALUES (18, 'A', 0.5, NULL), (19, 'B', 0.5, NULL), "
                                 "(20, 'C', 0.5, NULL), (21, 'D', 0.5, NULL)"));
    frmConsultarMateriales *c = AbrirCatalogo();
    c->cmdMostrarTodo()->click();
    ASSERT_EQ(Listados(c), Intervalo(1, 21));
    GridView *vista = c->MSFGResultados();

    // Answered No: nothing happens.
    Seleccionar(c, 21, 21);
    vista->setFocus();
    Guion::Responder(vb::vbNo);
    QTest::keyClick(vista, Qt::Key_Delete);
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, QStringLiteral("¿Realmente desea eliminar el material seleccionado?"));
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton1);
    EXPECT_EQ(Guion::Mostrados()[0].titulo, Titulo);
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 21));

    // Codes 3 to 20, selected from the bottom up: one question, one refusal
    // for each factory finish, the rest deleted and the list refreshed.
    Guion::Limpiar();
    Seleccionar(c, 20, 3);
    Guion::Responder(vb::vbYes);
    QTest::keyClick(vista, Qt::Key_Delete);
    const QStringList textos = Guion::Textos();
    ASSERT_EQ(textos.size(), 1 + 15);
    EXPECT_EQ(textos[0], QStringLiteral("¿Realmente desea eliminar los materiales seleccionados?"));
    for (int codigo = 3; codigo <= 17; ++codigo)
        EXPECT_EQ(textos[codigo - 2], QStringLiteral("Acceso denegado para eliminar el registro con código = %1").arg(codigo));
    EXPECT_EQ(Guion::Mostrados()[1].estilo, vb::vbExclamation | vb::vbOKOnly);
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 17) + QList<int>{21});
    EXPECT_EQ(Listados(c), Intervalo(1, 17) + QList<int>{21});

    // Nothing selected (the header row): the key does nothing.
    Guion::Limpiar();
    Seleccionar(c, 0, 0);
    QTest::keyClick(vista, Qt::Key_Delete);
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(Catalogo, ModificarAbreElEditorYAlVolverSeRepiteLaLista)
{
    SqlDirecto directo(archivo_);
    ASSERT_TRUE(directo.Ejecutar("INSERT INTO Emisividad VALUES (18, 'TUBO PINTADO', 0.9, 60.5)"));
    frmConsultarMateriales *c = AbrirCatalogo();
    c->cmdMostrarTodo()->click();
    Seleccionar(c, 18, 18);

    // Ctrl+M with the focus in a value box.
    c->txtValor(1)->setFocus();
    QTest::keyClick(c->txtValor(1), Qt::Key_M, Qt::ControlModifier);
    Procesar();
    frmInsertarMaterial *e = VentanaEditor();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Modificar());
    EXPECT_EQ(e->Caption(), QStringLiteral("Modificar Acabado Superficial"));
    EXPECT_EQ(e->cmdAceptar()->text(), QStringLiteral("&Modificar"));
    EXPECT_EQ(e->TextoValor(1), QStringLiteral("18"));
    EXPECT_EQ(e->TextoValor(2), QStringLiteral("TUBO PINTADO"));
    EXPECT_EQ(e->TextoValor(3), QStringLiteral("0.9"));
    EXPECT_EQ(e->TextoValor(4), QStringLiteral("60.5"));
    EXPECT_EQ(mdi->VentanaActiva(), e);

    e->setTextoValor(2, QStringLiteral("tubo pintado de negro"));
    e->cmdAceptar()->click();
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Los datos se han modificado con éxito.")});
    EXPECT_EQ(directo.Leer(18)->Descripcion, QStringLiteral("TUBO PINTADO DE NEGRO"));

    // Back in the catalogue the list is run again, and the row stays selected.
    c->Mostrar();
    Procesar();
    EXPECT_EQ(mdi->VentanaActiva(), c);
    EXPECT_EQ(c->MSFG()->TextMatrix(18, 1), QStringLiteral("TUBO PINTADO DE NEGRO"));
    EXPECT_EQ(c->MSFG()->Row(), 18);
    EXPECT_EQ(c->MSFG()->RowSel(), 18);
    EXPECT_EQ(c->MSFG()->ColSel(), 3);

    // "&Modificar" in Tools mode does the same; "&Nuevo" shows the editor as it is.
    e->Descargar();
    Procesar();
    c->cmdAceptar()->click();
    Procesar();
    ASSERT_TRUE(VentanaEditor());
    EXPECT_EQ(VentanaEditor()->TextoValor(1), QStringLiteral("18"));
    VentanaEditor()->Descargar();
    Procesar();
    c->cmdNuevo()->click();
    Procesar();
    ASSERT_TRUE(VentanaEditor());
    EXPECT_FALSE(VentanaEditor()->Modificar());
    EXPECT_EQ(VentanaEditor()->TextoValor(1), QStringLiteral("19"));
}

TEST_F(Catalogo, SinBaseDeDatosUnaListaFallaConElMensaje)
{
    frmConsultarMateriales *c = AbrirCatalogo();
    modTesmora::ArchivoBaseDatos = carpeta_.filePath(QStringLiteral("NoEsta.db"));
    c->cmdMostrarTodo()->click();
    const QStringList textos = Guion::Textos();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("Error inesperado: "))) << textos[0].toStdString();
    EXPECT_GT(textos[0].size(), QStringLiteral("Error inesperado: ").size());
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbCritical | vb::vbOKOnly);
    EXPECT_EQ(Guion::Mostrados()[0].titulo, Titulo);
    EXPECT_EQ(c->MSFG()->Rows(), 1);
    EXPECT_TRUE(c->UltimaSentencia().Vacia());
    EXPECT_FALSE(QFile::exists(modTesmora::ArchivoBaseDatos));
}

TEST_F(Catalogo, EliminarEnUnaBaseBloqueadaODeSoloLecturaNoCambiaNada)
{
    SqlDirecto directo(archivo_);
    ASSERT_TRUE(directo.Ejecutar("INSERT INTO Emisividad VALUES (18, 'A', 0.5, NULL), (19, 'B', 0.5, NULL)"));
    frmConsultarMateriales *c = AbrirCatalogo();
    c->cmdMostrarTodo()->click();
    ASSERT_EQ(Listados(c), Intervalo(1, 19));

    // Another program holds the database for writing.
    {
        SqlDirecto otro(archivo_);
        ASSERT_TRUE(otro.Ejecutar("BEGIN IMMEDIATE"));
        Seleccionar(c, 18, 19);
        Guion::Responder(vb::vbYes);
        QTest::keyClick(c->MSFGResultados(), Qt::Key_Delete);
        const QStringList textos = Guion::Textos();
        ASSERT_EQ(textos.size(), 2);
        EXPECT_TRUE(textos[1].startsWith(QStringLiteral("Error inesperado: "))) << textos[1].toStdString();
        otro.Ejecutar("ROLLBACK");
    }
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 19));
    EXPECT_EQ(Listados(c), Intervalo(1, 19));  // not refreshed, still as it was

    ASSERT_TRUE(QFile::setPermissions(archivo_, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    {
        const prueba::ObedecerPermisos obedecer;
        QFile prueba(archivo_);
        if (prueba.open(QIODevice::ReadWrite))
            GTEST_SKIP() << "this process may write read-only files";
        Guion::Limpiar();
        Seleccionar(c, 19, 19);
        Guion::Responder(vb::vbYes);
        QTest::keyClick(c->MSFGResultados(), Qt::Key_Delete);
        const QStringList textos = Guion::Textos();
        ASSERT_EQ(textos.size(), 2);
        EXPECT_TRUE(textos[1].startsWith(QStringLiteral("Error inesperado: "))) << textos[1].toStdString();
    }
    EXPECT_EQ(directo.Codigos(), Intervalo(1, 19));
}
