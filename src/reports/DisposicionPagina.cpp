#include "reports/DisposicionPagina.h"

#include "platform/GridModel.h"
#include "platform/Twips.h"
#include "reports/MarcoPagina.h"
#include "reports/RenderizadorPagina.h"
#include "reports/RutinasTexto.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"

#include <algorithm>

namespace {

bool EsEncabezado(const QString &texto)
{
    return texto.compare(QStringLiteral("EXACTO"), Qt::CaseInsensitive) == 0 ||
           texto.compare(QStringLiteral("RECOMENDADO"), Qt::CaseInsensitive) == 0;
}

// The pages of one run: the canvas writes the current page; a new page hands
// it over.
class Paginador {
public:
    Paginador(const OpcionesDisposicion &o)
        : o_(o),
          img_(o.imagenes ? *o.imagenes : ImagenesPagina::Programa()),
          medidor_(o.medidor ? *o.medidor : static_cast<const MedidorTexto &>(MedidorReferencia::Instancia())),
          papel_(o.papel.isEmpty() ? TamanoPapelMm(o.pagina.TamanoPapel, o.pagina.Orientacion) : o.papel),
          m_(CalcularMedidas(o.pagina, img_.AltoLogo, img_.AltoPie, o.altoSuperficie, papel_)),
          lienzo_(medidor_, QSizeF(papel_.width(), o.altoSuperficie > 0 ? o.altoSuperficie : papel_.height()))
    {
        const ConfiguracionPagina &c = o.pagina;
        lienzo_.Fuente = c.Fuente;
        lienzo_.CurrentX = c.MargenIzquierdo;
        lienzo_.CurrentY = m_.T;
    }

    const ConfiguracionPagina &c() const { return o_.pagina; }
    const MedidasPagina &m() const { return m_; }
    LienzoPagina &l() { return lienzo_; }

    void Marco()
    {
        DibujarMarcoPagina(lienzo_, c(), img_, c().MargenIzquierdo, c().MargenSuperior, m_.PW,
                           m_.H - c().MargenSuperior - c().MargenInferior);
    }
    void NuevaPagina()
    {
        hechas_.append(lienzo_.TomarPagina());
        lienzo_.CurrentY = m_.T;
    }
    // A row below the limit goes on the next page.
    bool PasadoLimite() const { return o_.enPapel ? lienzo_.CurrentY >= m_.L : lienzo_.CurrentY > m_.L; }
    // The next line of a tag-field cell (a header text of many lines): one
    // that would not end above the break limit goes on the next page, at the
    // body top below that page's frame, so no line reaches the footer band
    // or runs off the sheet. The font the cell prints in is kept.
    void SiguienteLineaDeCampo()
    {
        if (lienzo_.CurrentY + lienzo_.TextHeight() <= m_.L)
            return;
        const double x = lienzo_.CurrentX;
        const FuenteTexto fuente = lienzo_.Fuente;
        NuevaPagina();
        Marco();
        lienzo_.Fuente = fuente;
        lienzo_.CurrentX = x;
    }
    // Whether row r (not a title) fits where the position stands: its line
    // ends above the footer band, and, when one of the band's columns
    // first to last prints a tag field in it, above the break limit, as
    // every further line of that field must (SiguienteLineaDeCampo). With
    // the fonts the page setup offers a line starting at the break limit
    // ends above the footer band, so only a taller font changes the pages.
    bool CabeFila(const GridModel &grid, int r, int primera, int ultima, int C) const
    {
        bool campo = false;
        for (int col = primera; col <= ultima && !campo; ++col)
            campo = grid.ColWidth(col) >= 1 && col >= 0 && col <= C &&
                    static_cast<std::int64_t>(grid.RowData(r)) * grid.ColData(col) > 0;
        return lienzo_.CurrentY + lienzo_.TextHeight() <= (campo ? m_.L : m_.PieTop);
    }
    void Ajuste()
    {
        if (o_.enPapel)
            lienzo_.CurrentY += o_.ajusteLinea;
    }
    DocumentoPaginas Terminar(const QString &caption)
    {
        hechas_.append(lienzo_.TomarPagina());
        DocumentoPaginas d;
        d.paginas = std::move(hechas_);
        d.caption = QStringLiteral("Vista Preliminar - [") + caption + u']';
        return d;
    }
    const ImagenesPagina &Imagenes() const { return img_; }

private:
    const OpcionesDisposicion &o_;
    const ImagenesPagina &img_;
    const MedidorTexto &medidor_;
    QSizeF papel_;
    MedidasPagina m_;
    LienzoPagina lienzo_;
    QVector<Pagina> hechas_;
};

// A cell printed at the position with its column's alignment.
void ImprimirCelda(LienzoPagina &l, const QString &texto, double w, std::int32_t alineacion)
{
    const double tw = l.TextWidth(texto);
    switch (alineacion) {
    case 0:
        l.CurrentX += w - tw;
        l.Imprimir(texto, false);
        break;
    case 1:
        l.CurrentX += (w - tw) / 2;
        l.Imprimir(texto, false);
        l.CurrentX += (w - tw) / 2;
        break;
    case 2:
        l.Imprimir(texto, false);
        l.CurrentX += w - tw;
        break;
    default:
        break;
    }
}

}  // namespace

OpcionesDisposicion OpcionesDisposicion::Programa()
{
    OpcionesDisposicion o;
    o.pagina = ConfiguracionPagina::Actual();
    return o;
}

QStringList CamposEtiqueta(const GridModel &grid) { return grid.TagFields(); }

QString HojaInsuficiente(const OpcionesDisposicion &o)
{
    const ImagenesPagina &img = o.imagenes ? *o.imagenes : ImagenesPagina::Programa();
    const MedidorTexto &medidor = o.medidor ? *o.medidor : static_cast<const MedidorTexto &>(MedidorReferencia::Instancia());
    const QSizeF papel = o.papel.isEmpty() ? TamanoPapelMm(o.pagina.TamanoPapel, o.pagina.Orientacion) : o.papel;
    const MedidasPagina m = CalcularMedidas(o.pagina, img.AltoLogo, img.AltoPie, o.altoSuperficie, papel);
    const bool cabeMarco = m.PW >= AnchoMarco(medidor, img, o.pagina.MargenIzquierdo);
    const bool cabeLinea = m.T + medidor.Alto(o.pagina.Fuente) <= m.L;
    if (cabeMarco && cabeLinea)
        return {};
    return QStringLiteral("La hoja elegida (%1 × %2 mm) es demasiado pequeña para los márgenes y el marco de la "
                          "página: elija una hoja mayor o márgenes menores.")
        .arg(qRound(papel.width()))
        .arg(qRound(papel.height()));
}

DocumentoPaginas DisponerInforme(const GridModel &grid, const QString &caption, const OpcionesDisposicion &o)
{
    Paginador pg(o);
    LienzoPagina &l = pg.l();
    const ConfiguracionPagina &c = pg.c();
    const MedidasPagina &m = pg.m();
    const int R = grid.Rows() - 1;
    const int C = grid.Cols() - 1;
    const QStringList campos = CamposEtiqueta(grid);

    std::vector<float> anchos;
    std::int16_t espacio = 2;
    CalcularAnchoColumnas(l, anchos, grid, espacio);
    auto ancho = [&anchos](int col) { return col < static_cast<int>(anchos.size()) ? anchos[col] : 0.0f; };

    int primera = 0;
    bool primeraBanda = true;
    while (primera <= C) {
        // The columns of the band.
        int ultima = primera;
        double x = 0;
        for (int col = primera; col < grid.Cols(); ++col) {
            if (grid.ColWidth(col) <= 0) {
                ultima = col;
                continue;
            }
            if (col < 0 || col > C)
                continue;
            const double w = ancho(col);
            const double parte = w / 2 > c.MargenDerecho ? w : w / 2;
            if (x + parte > m.PW) {
                ultima = std::max(col - 1, primera);
                break;
            }
            x += w;
            ultima = col;
        }

        if (!primeraBanda)
            pg.NuevaPagina();
        primeraBanda = false;
        pg.Marco();
        l.CurrentX = c.MargenIzquierdo;
        l.Fuente.Negrita = c.Fuente.Negrita;
        bool paginaVacia = true;

        for (int r = 0; r <= R; ++r) {
            const bool titulo = grid.RowData(r) == 0 && grid.MergeRow(r);
            for (;;) {
                if (pg.PasadoLimite()) {
                    pg.NuevaPagina();
                    pg.Marco();
                    l.Fuente.Negrita = c.Fuente.Negrita;
                    paginaVacia = true;
                }
                if (r >= 1 && titulo) {
                    l.TerminarLinea();
                    pg.Ajuste();
                }
                l.CurrentX = c.MargenIzquierdo;
                if (!titulo && !paginaVacia && !pg.CabeFila(grid, r, primera, ultima, C)) {
                    // Its line would reach the footer band, or, for a row
                    // with a tag-field cell, not end above the break limit.
                    pg.NuevaPagina();
                    pg.Marco();
                    l.Fuente.Negrita = c.Fuente.Negrita;
                    paginaVacia = true;
                }
                if (titulo) {
                    // A line wider than the sheet would run off it however
                    // it is centred: it is broken to the printable width, in
                    // bold as it prints.
                    QStringList lineas;
                    l.Fuente.Negrita = true;
                    const double cabeEnHoja = m.PW + 2 * std::min(c.MargenIzquierdo, c.MargenDerecho);
                    for (const QString &linea : grid.TextMatrix(r, 0).split(QStringLiteral("\r\n")))
                        lineas << (l.TextWidth(linea) > cabeEnHoja ? PartirLinea(l, linea, m.PW) : QStringList{linea});
                    l.Fuente.Negrita = c.Fuente.Negrita;
                    const double h = l.TextHeight(lineas.first());
                    const bool cabe = l.CurrentY + h * static_cast<double>(lineas.size() + 1) <= m.L;
                    // A title that does not fit even on an empty page is
                    // printed there all the same.
                    if (!cabe && !paginaVacia && h > 0)
                        continue;
                    l.Fuente.Negrita = true;
                    for (const QString &linea : lineas) {
                        l.CurrentX = c.MargenIzquierdo + (m.PW - l.TextWidth(linea)) / 2;
                        l.Imprimir(linea, true);
                        pg.Ajuste();
                    }
                    l.Fuente.Negrita = c.Fuente.Negrita;
                } else {
                    for (int col = primera; col <= ultima; ++col) {
                        if (grid.ColWidth(col) < 1 || col < 0 || col > C)
                            continue;
                        QString texto = grid.TextMatrix(r, col);
                        const std::int64_t producto =
                            static_cast<std::int64_t>(grid.RowData(r)) * static_cast<std::int64_t>(grid.ColData(col));
                        const bool campo = producto > 0;
                        if (campo) {
                            const std::int32_t k = grid.RowData(r);
                            if (k < 0 || k >= campos.size())
                                throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
                            // No control character reaches the page; a tab
                            // prints as a blank.
                            texto = modTesmora::QuitarControles(campos.at(k)).replace(u'\t', u' ');
                        } else if (grid.RowData(r) < 0) {
                            l.Fuente.Negrita = true;
                        }
                        const std::int32_t alineacion = col <= 1 ? c.Alineacion : 0;
                        if (col >= 2 && EsEncabezado(texto))
                            l.Fuente.Negrita = true;
                        if (campo)
                            AjustarTexto(l, c, texto, m.W, [&pg] { pg.SiguienteLineaDeCampo(); });
                        else
                            ImprimirCelda(l, texto, ancho(col), alineacion);
                        l.Fuente.Negrita = c.Fuente.Negrita;
                    }
                    l.TerminarLinea();
                    pg.Ajuste();
                }
                paginaVacia = false;
                break;
            }
        }
        primera = ultima + 1;
    }
    return pg.Terminar(caption);
}

QStringList LineasTituloGrafica(const QString &caption)
{
    const qsizetype corchete = caption.indexOf(u'[');
    const QString titulo = corchete >= 0 ? caption.left(std::max<qsizetype>(corchete - 1, 0)) : caption;
    return titulo.split(u'-');
}

QImage CombinarAnd(const QImage &encima, const QImage &debajo)
{
    QImage a = encima.convertToFormat(QImage::Format_RGB32);
    const QImage b = debajo.convertToFormat(QImage::Format_RGB32).scaled(a.size());
    for (int y = 0; y < a.height(); ++y) {
        auto *fa = reinterpret_cast<QRgb *>(a.scanLine(y));
        const auto *fb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            fa[x] = (fa[x] & fb[x]) | 0xff000000u;
    }
    return a;
}

DocumentoPaginas DisponerGrafica(const QImage &grafica, double margenIzquierdoTwips, const QString &caption,
                                 const OpcionesDisposicion &o)
{
    Paginador pg(o);
    LienzoPagina &l = pg.l();
    const ConfiguracionPagina &c = pg.c();
    const MedidasPagina &m = pg.m();

    pg.Marco();
    l.Fuente.Negrita = true;
    const QString empresa = modTesmora::NombreEmpresa;
    l.CurrentX = (m.W - l.TextWidth(empresa)) / 2;
    l.Imprimir(empresa, false);
    l.Imprimir(QStringLiteral("\r\n"), true);
    pg.Ajuste();
    l.CurrentX = c.MargenIzquierdo;

    for (const QString &linea : LineasTituloGrafica(caption)) {
        l.CurrentX = (m.W - l.TextWidth(linea)) / 2;
        l.Imprimir(linea, true);
    }
    pg.Ajuste();
    l.Imprimir(QStringLiteral("\r\n"), true);
    pg.Ajuste();
    l.CurrentX = c.MargenIzquierdo;

    // The picture is 96 pixels to the inch; a third of its left margin is
    // cut off.
    const double w = TwipsAMilimetros(grafica.width() * 15.0);
    const double h = TwipsAMilimetros(grafica.height() * 15.0);
    const double corte = TwipsAMilimetros(margenIzquierdoTwips) / 3;
    const double pw = w - corte;
    const double x = m.W - pw - c.MargenIzquierdo >= 0 ? (m.W - pw) / 2 : c.MargenIzquierdo;
    if (pw > 0 && h > 0) {
        const double cortepx = corte * grafica.width() / w;
        const QRectF origen(cortepx, 0, grafica.width() - cortepx, grafica.height());
        const QImage parte = grafica.copy(origen.toAlignedRect());
        const QRectF zona(x, l.CurrentY, pw, h);
        const QImage debajo = RenderizarZona(l.PaginaActual(), zona, parte.size());
        l.PaintPicture(CombinarAnd(parte, debajo), zona.topLeft(), zona.size());
    }
    return pg.Terminar(caption);
}

void NumerarPaginas(DocumentoPaginas &documento, const OpcionesDisposicion &o)
{
    const ImagenesPagina &img = o.imagenes ? *o.imagenes : ImagenesPagina::Programa();
    const MedidorTexto &medidor = o.medidor ? *o.medidor : static_cast<const MedidorTexto &>(MedidorReferencia::Instancia());
    const qsizetype n = documento.paginas.size();
    for (qsizetype i = 0; i < n; ++i) {
        Pagina &p = documento.paginas[i];
        LienzoPagina l(medidor, p.tamano);
        l.PaginaActual() = std::move(p);
        ImprimirNumeroPagina(l, o.pagina, img.AltoPie,
                             QStringLiteral("Página %1 de %2").arg(i + 1).arg(n));
        p = l.TomarPagina();
    }
}
