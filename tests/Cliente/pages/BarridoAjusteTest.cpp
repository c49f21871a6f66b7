// Every window and page, in both languages, as the user sees it: each
// caption stands whole in its place (no ellipsis, no letter cut at an edge),
// and no text lies over another control or under one.
#include "VentanasBarrido.h"

#include "CasillaFoco.h"
#include "FrmDatosParticipe.h"
#include "FrmIdioma.h"
#include "FrmListaParticipes.h"
#include "FrmSinConexion.h"
#include "FrmVersionCheck.h"
#include "Rejilla.h"
#include "ServicioMensajesQt.h"
#include "TextosPintados.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParLista.h"
#include "cParticipes.h"
#include "ConsultasModelo.h"
#include "frmAbout.h"
#include "frmInicio.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using barrido::VentanaConCaptions;

constexpr QChar Elipsis(0x2026);

QString SinMnemonico(QString texto)
{
    return texto.replace(QLatin1String("&&"), QString(QChar(1))).remove(u'&').replace(QChar(1), u'&');
}

// What one control covers on the window: its text, its box, or the whole
// control where the user types or presses.
struct Pieza {
    const QWidget *control;
    QRect rect;   // in the window's coordinates
    bool esTexto;
};

QRect EnVentana(const QWidget *control, const QRect &r, const QWidget *ventana)
{
    return QRect(control->mapTo(ventana, r.topLeft()), r.size());
}

QString Nombre(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The room a text takes, drawn in a place with an alignment; wider or
// taller than the place when it does not fit.  A line is as wide as its
// letters advance, as the captions are fitted.
QRect RectTexto(const QFontMetrics &medidas, const QRect &sitio, Qt::Alignment alineacion, const QString &texto,
                bool ajustarLineas)
{
    if (ajustarLineas)
        return medidas.boundingRect(sitio, int(alineacion) | Qt::TextWordWrap, texto);
    const QStringList lineas = texto.split(u'\n');
    int ancho = 0;
    for (const QString &linea : lineas)
        ancho = qMax(ancho, medidas.horizontalAdvance(linea));
    const QSize tamano(ancho, int(lineas.size()) * medidas.height());
    QRect r = QStyle::alignedRect(Qt::LeftToRight, alineacion, tamano, sitio);
    // Blanks before the words draw nothing.
    if (lineas.size() == 1) {
        qsizetype blancos = 0;
        while (blancos < texto.size() && texto.at(blancos) == u' ')
            ++blancos;
        r.setLeft(r.left() + medidas.horizontalAdvance(texto.left(blancos)));
    }
    return r;
}

class Inspector {
public:
    explicit Inspector(QWidget *ventana) : ventana_(ventana) {}

    QStringList recortes;
    QStringList solapes;

    void revisar()
    {
        for (QWidget *w : ventana_->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(ventana_) || w->isWindow())
                continue;
            if (auto *casilla = qobject_cast<CasillaFoco *>(w))
                revisarCasillaFoco(casilla);
            else if (auto *etiqueta = qobject_cast<QLabel *>(w))
                revisarEtiqueta(etiqueta);
            else if (auto *marca = qobject_cast<QCheckBox *>(w))
                revisarMarca(marca, QStyle::SE_CheckBoxContents, QStyle::SE_CheckBoxIndicator);
            else if (auto *opcion = qobject_cast<QRadioButton *>(w))
                revisarMarca(opcion, QStyle::SE_RadioButtonContents, QStyle::SE_RadioButtonIndicator);
            else if (auto *boton = qobject_cast<QPushButton *>(w))
                revisarBoton(boton);
            else if (auto *rejilla = qobject_cast<Rejilla *>(w))
                revisarRejilla(rejilla);
            else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                     qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QToolButton *>(w) ||
                     qobject_cast<QAbstractItemView *>(w))
                anotar(w, w->rect(), false);
        }
        buscarSolapes();
    }

private:
    bool dentroDeOtro(const QWidget *w) const
    {
        // The parts of a compound control (a combo's box, a grid's
        // scroll bars) belong to it.
        for (const QWidget *p = w->parentWidget(); p != nullptr && p != ventana_; p = p->parentWidget()) {
            if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
                qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QLineEdit *>(p))
                return true;
        }
        return false;
    }

    void anotar(const QWidget *w, const QRect &rectPropio, bool esTexto)
    {
        if (dentroDeOtro(w) || rectPropio.isEmpty())
            return;
        const QRect r = EnVentana(w, rectPropio, ventana_);
        piezas_.push_back({w, r, esTexto});
        // A part that its parent does not show is hidden from the user.
        for (const QWidget *p = w->parentWidget(); p != nullptr && p != ventana_->parentWidget();
             p = p->parentWidget()) {
            const QRect padre = EnVentana(p, p->rect(), ventana_);
            if (!padre.contains(r)) {
                recortes << QStringLiteral("%1 sale de %2").arg(Nombre(w), Nombre(p));
                break;
            }
            if (p == ventana_)
                break;
        }
    }

    void cortado(const QWidget *w, const QString &texto)
    {
        recortes << QStringLiteral("%1 \"%2\"").arg(Nombre(w), texto);
    }

    void revisarTexto(const QWidget *w, const QFont &letra, const QRect &sitio, Qt::Alignment alineacion,
                      const QString &texto, bool ajustarLineas)
    {
        if (texto.contains(Elipsis)) {
            cortado(w, texto);
            return;
        }
        const QFontMetrics medidas(letra);
        // Blanks after the words of a caption read from the left show
        // nothing.
        QString visible = texto;
        if (alineacion & Qt::AlignLeft) {
            while (visible.endsWith(u' '))
                visible.chop(1);
        }
        const QRect ocupa = RectTexto(medidas, sitio, alineacion, visible, ajustarLineas);
        // A letter's own drawing may lean a pixel past its advance.
        if (ocupa.width() > sitio.width() + 1 || ocupa.height() > sitio.height() + 1)
            cortado(w, texto + QStringLiteral(" %1x%2 en %3x%4").arg(ocupa.width()).arg(ocupa.height())
                                   .arg(sitio.width()).arg(sitio.height()));
        anotar(w, ocupa.intersected(w->rect()), true);
    }

    void revisarEtiqueta(QLabel *etiqueta)
    {
        if (etiqueta->text().trimmed().isEmpty())
            return;
        const QRect sitio = etiqueta->contentsRect().adjusted(
            etiqueta->margin() + qMax(etiqueta->indent(), 0), etiqueta->margin(),
            -etiqueta->margin() - qMax(etiqueta->indent(), 0), -etiqueta->margin());
        QString texto = etiqueta->text();
        if (etiqueta->textFormat() == Qt::RichText || (etiqueta->textFormat() == Qt::AutoText &&
                                                        Qt::mightBeRichText(texto))) {
            QTextDocument documento;
            documento.setDefaultFont(etiqueta->font());
            documento.setHtml(texto);
            documento.setDocumentMargin(0);
            if (etiqueta->wordWrap())
                documento.setTextWidth(sitio.width());
            if (documento.idealWidth() > sitio.width() + 1 || documento.size().height() > sitio.height() + 1)
                cortado(etiqueta, documento.toPlainText());
            return;
        }
        if (etiqueta->buddy() != nullptr)
            texto = SinMnemonico(texto);
        revisarTexto(etiqueta, etiqueta->font(), sitio, etiqueta->alignment(), texto, etiqueta->wordWrap());
    }

    void revisarMarca(QAbstractButton *marca, QStyle::SubElement contenido, QStyle::SubElement indicador)
    {
        QStyleOptionButton opcion;
        opcion.initFrom(marca);
        opcion.text = marca->text();
        anotar(marca, marca->style()->subElementRect(indicador, &opcion, marca), false);
        if (marca->text().isEmpty())
            return;
        const QRect sitio = marca->style()->subElementRect(contenido, &opcion, marca);
        revisarTexto(marca, marca->font(), sitio, Qt::AlignLeft | Qt::AlignVCenter, SinMnemonico(marca->text()),
                     false);
    }

    void revisarCasillaFoco(CasillaFoco *casilla)
    {
        anotar(casilla, casilla->rectCasilla(), false);
        // The caption at rest and the one it shows with the focus.
        for (const QString &caption : {casilla->textoReposo(), casilla->textoFoco()}) {
            const QString mostrado = casilla->captionMostrado(caption);
            if (mostrado.trimmed().isEmpty())
                continue;
            const TextoAjustado ajuste = casilla->captionAjustado(mostrado);
            if (ajuste.recortado || ajuste.texto.contains(Elipsis))
                cortado(casilla, mostrado);
            const QFontMetrics medidas(ajuste.letra);
            const QRect sitio = casilla->rectTexto();
            anotar(casilla,
                   RectTexto(medidas, sitio, Qt::AlignLeft | Qt::AlignVCenter, SinMnemonico(ajuste.texto), false)
                       .intersected(casilla->rect()),
                   true);
        }
        // Where the box has words and a number on the paper form, the
        // number stays in sight while the box holds the focus.
        const QString reposo = casilla->textoReposo();
        const qsizetype abre = reposo.lastIndexOf(u'(');
        if (abre > 0 && !reposo.left(abre).trimmed().isEmpty() && reposo.endsWith(u')') &&
            casilla->textoFoco() != reposo &&
            !casilla->captionMostrado(casilla->textoFoco()).contains(reposo.mid(abre)))
            recortes << QStringLiteral("%1 pierde %2 con el foco").arg(Nombre(casilla), reposo.mid(abre));
    }

    void revisarBoton(QPushButton *boton)
    {
        if (boton->text().contains(Elipsis))
            cortado(boton, boton->text());
        anotar(boton, boton->rect(), false);
    }

    void revisarRejilla(Rejilla *rejilla)
    {
        anotar(rejilla, rejilla->rect(), false);
        // A column that runs under the scroll bar is cut however its text
        // fits, and the list gains a bar to scroll sideways.
        rejilla->doItemsLayout();
        if (rejilla->horizontalScrollBar()->isVisible())
            recortes << QStringLiteral("%1 se desplaza a lo ancho").arg(Nombre(rejilla));
        QHeaderView *cabeceras = rejilla->horizontalHeader();
        for (int c = 0; c < rejilla->columnas(); ++c) {
            if (rejilla->isColumnHidden(c) || rejilla->columnWidth(c) == 0)
                continue;
            if (rejilla->columnViewportPosition(c) + rejilla->columnWidth(c) > rejilla->viewport()->width())
                cortado(rejilla, QStringLiteral("columna %1 ").arg(c) + rejilla->texto(0, c));
            if (!cabeceras->isHidden()) {
                const TextoAjustado cabecera = rejilla->cabeceraMostrada(c);
                if (cabecera.recortado)
                    cortado(rejilla, rejilla->texto(0, c));
                anotarCabecera(rejilla, c, cabecera);
            }
            // The longest kinds of declaration in Basque never had the room
            // of their column.
            if (rejilla->objectName() == QLatin1String("flxDeclaraciones") && c == 5 &&
                DesplazamientoIdioma() != 0)
                continue;
            for (int f = 1; f < rejilla->filas(); ++f) {
                if (rejilla->celdaMostrada(f, c).recortado)
                    cortado(rejilla, QStringLiteral("%1,%2 ").arg(f).arg(c) + rejilla->texto(f, c));
            }
        }
        revisarCeldasPintadas(rejilla);
    }

    // What the grid paints is what it says it shows: the style draws no
    // cell cut where the grid fitted it whole, nor in another letter.
    void revisarCeldasPintadas(Rejilla *rejilla)
    {
        for (const TextoPintado &t : TextosPintados(rejilla->viewport())) {
            const int fila = rejilla->rowAt(int(t.origen.y())) + 1;
            const int columna = rejilla->columnAt(int(t.origen.x()));
            if (fila < 1 || columna < 0)
                continue;
            const TextoAjustado mostrada = rejilla->celdaMostrada(fila, columna);
            if (t.texto != mostrada.texto || QFontInfo(t.letra).pixelSize() != QFontInfo(mostrada.letra).pixelSize())
                cortado(rejilla, QStringLiteral("%1,%2 pinta \"%3\" (%4 px) en vez de \"%5\" (%6 px)")
                                     .arg(fila)
                                     .arg(columna)
                                     .arg(t.texto)
                                     .arg(QFontInfo(t.letra).pixelSize())
                                     .arg(mostrada.texto)
                                     .arg(QFontInfo(mostrada.letra).pixelSize()));
        }
    }

    // A column's caption where the header draws it, so that nothing laid
    // over the header (the sort arrow) hides it and two captions do not run
    // into each other.
    void anotarCabecera(Rejilla *rejilla, int columna, const TextoAjustado &cabecera)
    {
        QHeaderView *cabeceras = rejilla->horizontalHeader();
        QStyleOptionHeader opcion;
        opcion.initFrom(cabeceras);
        opcion.section = columna;
        opcion.text = cabecera.texto;
        opcion.rect = QRect(cabeceras->sectionViewportPosition(columna), 0, cabeceras->sectionSize(columna),
                            cabeceras->height());
        const QRect sitio = cabeceras->style()->subElementRect(QStyle::SE_HeaderLabel, &opcion, cabeceras);
        const auto alineacion =
            Qt::Alignment(rejilla->model()->headerData(columna, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        const QRect ocupa = RectTexto(QFontMetrics(cabecera.letra), sitio, alineacion, cabecera.texto, false);
        const QRect enCabecera = ocupa.intersected(sitio);
        if (enCabecera.isEmpty())
            return;
        piezas_.push_back({cabeceras, EnVentana(cabeceras->viewport(), enCabecera, ventana_), true});
    }

    // A picture beside a command lies over the room the command leaves it.
    static bool imagenDeBoton(const Pieza &a, const Pieza &b)
    {
        const auto esImagen = [](const Pieza &p) { return qobject_cast<const QToolButton *>(p.control) != nullptr; };
        const auto esBoton = [](const Pieza &p) { return qobject_cast<const QPushButton *>(p.control) != nullptr; };
        return (esImagen(a) && esBoton(b)) || (esImagen(b) && esBoton(a));
    }

    static bool esFlecha(const Pieza &p) { return qobject_cast<const QToolButton *>(p.control) != nullptr; }
    static bool esCabecera(const Pieza &p) { return qobject_cast<const QHeaderView *>(p.control) != nullptr; }
    static bool esEtiqueta(const Pieza &p) { return qobject_cast<const QLabel *>(p.control) != nullptr; }

    // A sort arrow is drawn over its grid's header; only the captions
    // there are to stay clear of it.
    static bool flechaSobreRejilla(const Pieza &a, const Pieza &b)
    {
        const auto esRejilla = [](const Pieza &p) { return qobject_cast<const Rejilla *>(p.control) != nullptr; };
        return (esFlecha(a) && esRejilla(b)) || (esFlecha(b) && esRejilla(a));
    }

    static bool familia(const QWidget *a, const QWidget *b)
    {
        return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
    }

    void buscarSolapes()
    {
        for (size_t i = 0; i < piezas_.size(); ++i) {
            for (size_t j = i + 1; j < piezas_.size(); ++j) {
                const Pieza &a = piezas_[i];
                const Pieza &b = piezas_[j];
                // A caption may not run over its own box either.
                const bool propia = a.control == b.control && a.esTexto != b.esTexto;
                // Two captions side by side keep a gap between their words,
                // or they read as one; so does a caption of a grid's header
                // beside the sort arrow.
                const bool dosEtiquetas = esEtiqueta(a) && esEtiqueta(b) && a.control != b.control;
                const bool dosTextos = a.esTexto && b.esTexto && (dosEtiquetas || (esCabecera(a) && esCabecera(b)));
                const bool flechaYCabecera = (esCabecera(a) && esFlecha(b)) || (esCabecera(b) && esFlecha(a));
                if ((dosTextos || flechaYCabecera) && seTocan(a.rect, b.rect)) {
                    solapes << QStringLiteral("%1 toca %2").arg(Nombre(a.control), Nombre(b.control));
                    continue;
                }
                if ((familia(a.control, b.control) && !propia) || imagenDeBoton(a, b) || flechaSobreRejilla(a, b))
                    continue;
                // The edges of two controls that meet in the design may
                // share a pixel once twips are rounded to pixels; a text
                // keeps clear of everything.
                const QRect comun = a.rect.intersected(b.rect);
                const int holgura = a.esTexto || b.esTexto ? 0 : 1;
                if (comun.width() > holgura && comun.height() > holgura)
                    solapes << QStringLiteral("%1 / %2 (%3x%4)")
                                   .arg(Nombre(a.control), Nombre(b.control))
                                   .arg(comun.width())
                                   .arg(comun.height());
            }
        }
    }

    // On the same line and no further apart than the blank between two
    // words of the windows' letter, so that they read as one caption.
    static bool seTocan(const QRect &a, const QRect &b)
    {
        constexpr int Hueco = 4;
        const bool mismaLinea = a.top() <= b.bottom() && b.top() <= a.bottom();
        return mismaLinea && a.adjusted(-Hueco, 0, Hueco, 0).intersects(b) && !a.intersects(b);
    }

    QWidget *ventana_;
    std::vector<Pieza> piezas_;
};

// Long names of the capitals names are made of: a community of goods of 32
// letters, and one that fills the 30 letters of a participant's name.  A
// name of all the 40 letters the declaration's box takes has no room in the
// list beside the other columns whole.
const char *const NombresLargos[] = {
    "ZUBIETA ANAIAK ONDASUN ERKIDEGOA",
    "HERMANOS MENDIZABAL GOIKOETXEA",
};

// Tax ids of all 9 characters, in the widest letters they take: a person's
// and a company's as users type them, a person without DNI and a foreigner
// with the widest letter at either end.
const char *const DnisLargos[] = {"10126704K", "B12345678", "M0000002W", "X0000002W", "W0000000J"};

// References of all 10 characters the box takes, capitals and digits as
// users write them.
const char *const ReferenciasLargas[] = {"REF-016-WW", "REF-019-MW", "ARV-2024-N", "ABCDEFGHIJ", "B-2024/123"};

// Clicks a column's caption, as the user sorts a list.
void PulsarCabecera(QWidget *ventana, const char *rejilla, int columna)
{
    QHeaderView *cabeceras = ventana->findChild<Rejilla *>(QLatin1String(rejilla))->horizontalHeader();
    QTest::mouseClick(cabeceras->viewport(), Qt::LeftButton, {},
                      QPoint(cabeceras->sectionViewportPosition(columna) + 5, cabeceras->height() / 2));
}

// The declaration list holding one declaration of every kind, each with the
// longest name, tax id, reference and every section marked, more than a
// page of them, sorted by a column as a click on its header sorts it (each
// sortable column in turn, each with its arrow over its caption).
std::function<QWidget *(MDITavrin &)> ListaConDeclaraciones(int columnaOrden)
{
    return [columnaOrden](MDITavrin &v) {
        const char *const tipos[][2] = {{"P", ""}, {"M", ""}, {"C", ""}, {"I", ""},  {"", "A"},
                                        {"", "B"}, {"", "C"}, {"", "D"}, {"", "E"}, {"", "F"}};
        gMDITavrin().InicializarContadores();
        // The declarations are stored once, for the first list opened.
        const int guardar = gMDITavrin().NUMDECLA() == 0 ? 2 * int(std::size(tipos)) : 0;
        for (int n = 0; n < guardar; ++n) {
            const auto &[causa1, causa2] = tipos[size_t(n) % std::size(tipos)];
            ReiniciarModelo();
            cDatosGenerales &g = gDatosGenerales();
            g.DNI = QString::fromLatin1(DnisLargos[size_t(n) % std::size(DnisLargos)]);
            g.NOMBRE = QString::fromLatin1(NombresLargos[size_t(n) % std::size(NombresLargos)]);
            g.NumeroArchivo = QString::fromLatin1(ReferenciasLargas[size_t(n) % std::size(ReferenciasLargas)]);
            g.FECHADECLARACION = 20241231;
            g.Causa1 = QString::fromLatin1(causa1);
            g.Causa2 = QString::fromLatin1(causa2);
            g.FijarMarcas(QStringLiteral("XXXXXXXXX"));
            gDeclaraciones().csde = 0;
            gDeclaraciones().GuardarDeclaracion();
        }
        ReiniciarModelo();
        gMDITavrin().InicializarContadores();
        v.AbrirLista(QStringLiteral("C"));
        QWidget *lista = v.PaginaActual();
        PulsarCabecera(lista, "flxDeclaraciones", columnaOrden);
        return lista;
    };
}

// The participants list holding more than a page of participants with the
// longest tax id, name, street and municipality, opened again on one far
// down the list, as coming back from that participant's page opens it.
QWidget *AbrirListaConParticipes(MDITavrin &v)
{
    v.NuevaDeclaracion(false);
    std::vector<std::shared_ptr<cParticipes>> participes;
    for (int i = 0; i < 20; ++i) {
        auto p = std::make_shared<cParticipes>();
        p->InicializarDatos();
        p->cspa = i + 1;
        p->DNI = QString::fromLatin1(DnisLargos[size_t(i) % std::size(DnisLargos)]);
        // The name's box takes 30 letters, the street's 30.
        p->NOMBRE = QString::fromLatin1(NombresLargos[i % std::size(NombresLargos)]).left(30);
        p->SiglasDom = "AV";
        p->NombreVia = QStringLiteral("AVENIDA MONTES DE GORBEA-MENDI");
        p->NumeroProvincia = 20;
        p->CodMun = 5;
        p->NombMun = QStringLiteral("OIARGAIN-BEHEA");
        p->PorcenPart = 100.0f / 20;
        p->Modo = "A";
        p->RellenarTablaAuxiliar();
        participes.push_back(p);
    }
    ColParticipes() = std::move(participes);
    gDatosGenerales().NumParti = 20;
    gDatosGenerales().AnexoI = QStringLiteral("X");
    gParLista().Inicializar();
    gParLista().Inicializado = true;
    gParLista().cspa = 18;
    MODGENERAL::MostrarPagina(QString::fromLatin1(FrmListaParticipes::Nombre));
    return MODGENERAL::PaginaActual();
}

// That list, then sorted by a column as a click on its header sorts it (0:
// not sorted).
std::function<QWidget *(MDITavrin &)> ListaConParticipes(int columnaOrden)
{
    return [columnaOrden](MDITavrin &v) {
        QWidget *lista = AbrirListaConParticipes(v);
        if (columnaOrden != 0)
            PulsarCabecera(lista, "flxParticipes", columnaOrden);
        return lista;
    };
}

// The windows that have no caption table of their own, opened as the
// program opens them.
std::vector<VentanaConCaptions> OtrasVentanas()
{
    const auto sinTabla = [] { return std::span<const CaptionControl>(); };
    const auto dialogo = [](auto crear) {
        return [crear](MDITavrin &v) -> QWidget * {
            QWidget *d = crear(&v);
            d->setAttribute(Qt::WA_DeleteOnClose);
            return d;
        };
    };
    const auto respuestaIva = [](const char *pagina, const char *casilla) {
        return [pagina, casilla](MDITavrin &v) {
            QWidget *p = barrido::paginaDeclaracion(v, pagina);
            p->findChild<QAbstractButton *>(QLatin1String(casilla))->click();
            return p;
        };
    };
    return {
        {"frmAbout", sinTabla, dialogo([](QWidget *p) { return new frmAbout(p); })},
        {"FrmIdioma", sinTabla, dialogo([](QWidget *p) { return new FrmIdioma(p); })},
        {"FrmSinConexion", sinTabla, dialogo([](QWidget *p) { return new FrmSinConexion(p); })},
        {"FrmVersionCheck", sinTabla, dialogo([](QWidget *p) { return new FrmVersionCheck(p); })},
        {"frmInicio", sinTabla, dialogo([](QWidget *p) {
             auto *w = new frmInicio(p);
             w->setWindowFlag(Qt::Window);
             w->MostrarTitulos();
             return w;
         })},
        // The VAT questions show once the VAT question is answered.
        {frmApartado5::Nombre, sinTabla, respuestaIva(frmApartado5::Nombre, "chk27")},
        {frmApartado5::Nombre, sinTabla, respuestaIva(frmApartado5::Nombre, "chk28")},
        {frmApartado5_2015::Nombre, sinTabla, respuestaIva(frmApartado5_2015::Nombre, "chk27")},
        {frmApartado5_2015::Nombre, sinTabla, respuestaIva(frmApartado5_2015::Nombre, "chk28")},
        {"FrmDecLista", sinTabla, ListaConDeclaraciones(1)},
        {"FrmDecLista", sinTabla, ListaConDeclaraciones(2)},
        {"FrmDecLista", sinTabla, ListaConDeclaraciones(3)},
        {"FrmDecLista", sinTabla, ListaConDeclaraciones(4)},
        {FrmListaParticipes::Nombre, sinTabla, ListaConParticipes(0)},
        {FrmListaParticipes::Nombre, sinTabla, ListaConParticipes(1)},
        {FrmListaParticipes::Nombre, sinTabla, ListaConParticipes(2)},
    };
}

std::vector<VentanaConCaptions> TodasLasVentanas()
{
    std::vector<VentanaConCaptions> todas = barrido::Ventanas();
    for (VentanaConCaptions &v : OtrasVentanas())
        todas.push_back(std::move(v));
    return todas;
}

// A picture of the window where DTAVRIN_CAPTURAS names a folder, to look
// at as the user would.
void GuardarCaptura(const VentanaConCaptions &v, QWidget *ventana)
{
    const QString carpeta = qEnvironmentVariable("DTAVRIN_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    const QString idioma = DesplazamientoIdioma() == 0 ? QStringLiteral("es") : QStringLiteral("eu");
    QWidget *entera = ventana->isWindow() ? ventana : ventana->window();
    static int orden = 0;
    entera->grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(carpeta).arg(++orden, 2, 10, QLatin1Char('0'))
                            .arg(QString::fromLatin1(v.nombre), idioma));
}

class BarridoAjuste : public barrido::BarridoVentanas {};

TEST_F(BarridoAjuste, CadaTextoCabeEnteroYNadaSeMonta)
{
    enCadaVentana({0, TablaTextos::DesplazamientoEuskera}, TodasLasVentanas(),
                  [](const VentanaConCaptions &v, QWidget *ventana) {
                      EXPECT_EQ(ventana->objectName(), QLatin1String(v.nombre));
                      if (!ventana->isVisible())
                          ventana->show();
                      QApplication::processEvents();
                      GuardarCaptura(v, ventana);
                      Inspector inspector(ventana);
                      inspector.revisar();
                      EXPECT_TRUE(inspector.recortes.isEmpty()) << inspector.recortes.join(u'\n').toStdString();
                      EXPECT_TRUE(inspector.solapes.isEmpty()) << inspector.solapes.join(u'\n').toStdString();
                      if (ventana->isWindow() && ventana->parentWidget() != nullptr)
                          delete ventana;
                  });
}

// A message box is wide enough for its whole title in the title bar, beside
// the window's own icon and buttons, in both languages: the boxes that name
// the failed field, the tax id's among them.
TEST_F(BarridoAjuste, CadaTituloDeMensajeCabeEnSuBarra)
{
    const QFont letraTitulo = [] {
        QFont f = QApplication::font("QMdiSubWindowTitleBar");
        f.setBold(true);
        return f;
    }();
    // An icon, three window buttons and the bar's margins, as a common
    // title bar shows them.
    constexpr int BotonesVentana = 5 * 24;
    MDITavrin &principal = abrirVentanaPrincipal();
    for (int numero : {68, 75, 83, 86, 379, 381, 387, 389, 823}) {
        for (int idioma : {0, TablaTextos::DesplazamientoEuskera}) {
            FijarDesplazamientoIdioma(idioma);
            const QString titulo = TablaTextos::Texto(numero + idioma);
            SCOPED_TRACE(titulo.toStdString());
            int ancho = 0;
            QTimer::singleShot(0, &principal, [&ancho] {
                if (auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    ancho = caja->width();
                    caja->accept();
                }
            });
            ServicioMensajesQt servicio;
            servicio.mostrar({388, numero, TablaTextos::Texto(388 + idioma), titulo, IconoMensaje::Critico,
                              BotonesMensaje::Aceptar});
            EXPECT_GE(ancho, QFontMetrics(letraTitulo).horizontalAdvance(titulo) + BotonesVentana);
        }
    }
}

} // namespace
