#pragma once

#include "ImagenesImpresion.h"
#include "Letras.h"
#include "Milimetros.h"
#include "PasosImpresion.h"
#include "RotulosImpresion.h"
#include "SuperficieImpresion.h"

#include <QColor>
#include <QString>

#include <functional>
#include <span>

class cParticipes;
class cSucesores;

// What the printer holds from one call to the next, and from one print
// document to the next: the font, the line width in printer dots and the
// colours.  A procedure of the form sets what it needs and inherits the rest
// from the procedure drawn before it, so the drawing order decides the style
// of every text.
struct EstadoImpresora {
    EstiloLetra letra;
    float anchoLinea = 1.0f;
    QColor colorTexto = Qt::black;
    QColor colorRelleno = Qt::white;
};

// The drawing of the form 036 on a surface (printer, file or recorder).  The
// primitives below are the only way the pages draw: lines, outlines, grey
// boxes, texts placed by the top-left corner of their cell, bilingual pairs
// (Basque in italic, a slash, Spanish upright) and pictures.  Positions are
// millimetres from the corner of the printable area.
class Imprimir {
public:
    explicit Imprimir(SuperficieImpresion &superficie);

    // Colours of the form.
    static inline const QColor Negro = QColor(0, 0, 0);
    static inline const QColor Blanco = QColor(255, 255, 255);
    static inline const QColor Gris = QColor(224, 224, 224);

    // Geometry shared by all pages: frames start at x 0.1 and are 193 wide;
    // the copy strip stands at (193.5, 125).
    static constexpr Mm IzquierdaMarco = Mm(0.1f);
    static constexpr Mm AnchoMarco = Mm(193.0f);
    static constexpr PuntoMm PosicionEtiquetaCopia = {Mm(193.5f), Mm(125.0f)};

    // The running origin of the annex pages and their frame width.
    Mm PosicionX = Mm(0.1f);
    Mm PosicionY = Mm(3.0f);
    Mm AnchoFormulario = Mm(193.0f);

    // ---- Printer state ----
    const EstadoImpresora &Estado() const { return estado_; }
    void FijarLetra(const QString &nombre) { estado_.letra.nombre = nombre; }
    void FijarTamano(float puntos) { estado_.letra.puntos = puntos; }
    void FijarNegrita(bool negrita) { estado_.letra.negrita = negrita; }
    void FijarCursiva(bool cursiva) { estado_.letra.cursiva = cursiva; }
    void FijarSubrayado(bool subrayado) { estado_.letra.subrayado = subrayado; }
    void FijarAnchoLinea(float puntos) { estado_.anchoLinea = puntos; }
    void FijarColorTexto(const QColor &color) { estado_.colorTexto = color; }
    // A font in one call: name, size, bold and italic.
    void FijarEstilo(const QString &nombre, float puntos, bool negrita, bool cursiva);

    // The cell of a text in the current font.
    Mm TextWidth(const QString &texto) const;
    Mm TextHeight(const QString &texto) const;

    // ---- Primitives ----
    void DibujarLinea(Mm x1, Mm y1, Mm x2, Mm y2);
    // Outline at the current width, inside untouched; then width 2.
    void DibujarRecuadro(Mm x1, Mm y1, Mm x2, Mm y2);
    // Solid grey box, then its black outline as DibujarRecuadro.
    void DibujarRecuadroSombreado(Mm x1, Mm y1, Mm x2, Mm y2);
    // Solid grey box without outline; the width is unchanged.
    void DibujarSombreado(Mm x1, Mm y1, Mm x2, Mm y2);
    // The copy strip at its own size at (193.5, 125), whatever the origin.
    void PintarEtiquetaCopia(ImagenImpresion copia);
    // A picture at its own size, or scaled into a width and height.
    void PintarImagen(Mm x, Mm y, ImagenImpresion imagen);
    void PintarImagen(Mm x, Mm y, Mm ancho, Mm alto, ImagenImpresion imagen);

    // Top of the cell 0.35 of its height above y.
    void EscribirTexto(Mm x, Mm y, const QString &texto);
    void EscribirTextoCentrado(Mm x, Mm y, Mm ancho, const QString &texto);
    void EscribirTextoDerecha(Mm x, Mm y, const QString &texto);
    // Centred on the point; italic off and bold as the argument, left so.
    void EscribirTextoEnPunto(Mm x, Mm y, const QString &texto, bool negrita);
    void EscribirBilingue(Mm x, Mm y, const QString &euskera, const QString &castellano);
    void EscribirBilingueCentrado(Mm x, Mm y, Mm ancho, const QString &euskera, const QString &castellano);
    void EscribirBilingueEnPunto(Mm x, Mm y, const QString &euskera, const QString &castellano, bool negrita);

    // The lines, boxes (outlines) and labels of a block at its origin; each
    // label is written in its own size, bold and italic.
    void DibujarBloque(Mm x, Mm y, std::span<const LineaBloque> lineas, std::span<const CasillaBloque> casillas,
                       std::span<const RotuloBloque> rotulos);

    // Ends the current print document.
    void FinDocumento();

    // ---- The run ----
    // Every page of the declaration in memory for one copy: "AD"
    // administration, "IT" interested party, "BO" draft.
    void ImprimirDeclaracion(const QString &CodigoCopia);
    static ImagenImpresion ImagenCopia(const QString &CodigoCopia);

    // ---- Headers and identification strips ----
    void ImprimirCabeceraDeclaracion(Mm x, Mm y);
    void ImprimirCabeceraDomicilios(Mm x, Mm y);
    void ImprimirEtiquetasIdentificacion(Mm x, Mm y);
    void ImprimirDatosIdentificacion(Mm x, Mm y);
    // The headers of the later pages draw their frame at the size passed.
    void ImprimirCabeceraAnexoII(Mm x, Mm y, Mm alto, Mm ancho);
    void ImprimirCabeceraApartados6y7(Mm x, Mm y, Mm alto, Mm ancho);
    // The annex I and III headers also draw the annex identification strip
    // and leave PosicionY where the first block of the page starts (55).
    void ImprimirCabeceraAnexoI(Mm x, Mm y, Mm alto, Mm ancho);
    void ImprimirCabeceraAnexoIII(Mm x, Mm y, Mm alto, Mm ancho);
    // The identification strip of the annex pages, frame included.
    void ImprimirIdentificacionAnexo(Mm x, Mm y, Mm alto, Mm ancho, const QString &nif, const QString &nombre);

    // ---- Pages 1 and 2 ----
    void ImprimirHojasDatosGenerales(Mm x, Mm y, ImagenImpresion copia);
    void ImprimirEtiquetasApartado1(Mm x, Mm y);
    void ImprimirDatosApartado1(Mm x, Mm y);
    void ImprimirEtiquetasSolicitudNIF(Mm x, Mm y);
    void ImprimirDatosSolicitudNIF(Mm x, Mm y);
    void ImprimirEtiquetasModificacionNIF(Mm x, Mm y);
    void ImprimirDatosModificacionNIF(Mm x, Mm y);
    void ImprimirEtiquetasFirma(Mm x, Mm y);
    void ImprimirDatosFirma(Mm x, Mm y);

    // ---- Page 2 blocks: section 2 (draws its own frames) and section 3 ----
    void ImprimirEtiquetasApartado2(Mm x, Mm y);
    void ImprimirDatosApartado2(Mm x, Mm y);
    void ImprimirEtiquetasApartado3(Mm x, Mm y);
    void ImprimirDatosApartado3(Mm x, Mm y);

    // ---- Sections 4 and 5 page: labels in one language, values common ----
    void ImprimirEtiquetasIdentificacion4y5Cas(Mm x, Mm y);
    void ImprimirEtiquetasIdentificacion4y5Eus(Mm x, Mm y);
    void ImprimirDatosIdentificacion4y5(Mm x, Mm y);
    void ImprimirEtiquetasApartado4Cas(Mm x, Mm y);
    void ImprimirEtiquetasApartado4Eus(Mm x, Mm y);
    void ImprimirDatosApartado4(Mm x, Mm y);
    void ImprimirEtiquetasApartado5Cas(Mm x, Mm y);
    void ImprimirEtiquetasApartado5Eus(Mm x, Mm y);
    void ImprimirDatosApartado5(Mm x, Mm y);

    // ---- Later pages ----
    void ImprimirHojaApartados4y5(ImagenImpresion copia);
    void ImprimirHojaApartados6y7(Mm x, Mm y, ImagenImpresion copia);
    void ImprimirAnexoI(ImagenImpresion copia);
    void ImprimirAnexoII();
    void ImprimirAnexoIII(ImagenImpresion copia);

    // ---- Sections 6 and 7 page ----
    void ImprimirEtiquetasApartado6(Mm x, Mm y);
    void ImprimirDatosApartado6(Mm x, Mm y);
    // The labels draw their title from the frame's top and the rest 9 mm
    // lower, where the values are drawn from.
    void ImprimirEtiquetasApartado7(Mm x, Mm y);
    void ImprimirDatosApartado7(Mm x, Mm y);

    // ---- Annex pages ----
    void ImprimirIdentificacionAnexoII(Mm x, Mm y, Mm alto, Mm ancho, const QString &nif, const QString &nombre);
    void ImprimirDomicilioAnexoII(Mm x, Mm y, Mm ancho, Mm alto);
    void ImprimirRepresentanteAnexoII(Mm x, Mm y, Mm ancho, Mm alto);
    void ImprimirObligacionesAnexoII(Mm x, Mm y, Mm ancho, Mm alto);
    void ImprimirOtrasSituacionesAnexoII(Mm x, Mm y, Mm ancho, Mm alto);
    void ImprimirParticipe(Mm x, Mm y, Mm alto, Mm ancho, const cParticipes &participe);
    void ImprimirSucesor(Mm x, Mm y, Mm alto, Mm ancho, const cSucesores &sucesor, int numero);

    // A number in the separators of the system's regional settings with
    // only the decimals it has ("50", "33,5"); with two decimals it is
    // FormatoRegional.
    static QString NumeroRegionalLibre(float valor);

    // The steps of a block in drawing order, read by one loop.
    void DibujarPasos(Mm x, Mm y, std::span<const PasoImpresion> pasos);

    // The treasury's web address on every header.
    static inline const QString DireccionHacienda = QStringLiteral("www.arvendia.example/ogasuna-hacienda");

    // The treasury's name in its two readings (the Basque one first) and
    // the web address, on the three lines every header prints.
    void ImprimirLineasHacienda(Mm x, Mm y1, Mm y2, Mm yWeb);

private:
    void CabeceraEnPunto(Mm x, Mm y, std::span<const TituloEnPunto> titulos, bool negritaAutoridad, Mm yHacienda);
    void CabeceraAnexoListas(Mm x, Mm y, Mm alto, Mm ancho, std::span<const TituloEnPunto> titulos);
    void Escribir(Mm izquierda, Mm arriba, const QString &texto);
    // The annex I and III pages: a header, then blocks a page, each full
    // page ending its document and followed by a pause as long as it took.
    // With `etiquetaAlEmpezar` the copy strip is also painted as each page
    // starts.
    struct PaginasAnexo {
        int bloquesPorPagina;
        Mm altoBloque;
        bool etiquetaAlEmpezar;
        void (Imprimir::*cabecera)(Mm, Mm, Mm, Mm);
    };
    void ImprimirPaginasAnexo(const PaginasAnexo &paginas, int bloques, const std::function<void(int)> &bloque,
                              ImagenImpresion copia);

    SuperficieImpresion &superficie_;
    EstadoImpresora estado_;
};
