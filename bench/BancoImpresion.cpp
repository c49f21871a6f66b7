// The largest declaration printed to a PDF file, both copies, against a bare
// QPainter writing the same texts and lines on as many pages of a PDF file.
#include "Banco.h"

#include "GrabadorImpresion.h"
#include "Imprimir.h"
#include "Letras.h"
#include "Mensajes.h"
#include "Objeto.h"
#include "SuperficieImpresora.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"
#include "cSucesores.h"

#include <QPainter>
#include <QPrinter>

#include <benchmark/benchmark.h>

namespace banco {

namespace {

// The two copies printed on every run. The bare-painter benchmark replays the calls recorded for
// both copies, so both benchmarks produce the same pages.
const QStringList Copias = {QStringLiteral("AD"), QStringLiteral("IT")};

// Fills the shared general-data, participant and successor globals that Imprimir reads. Both lists
// are cleared first, so calling this again at the start of another benchmark rebuilds the same
// declaration instead of adding another hundred entries.
void RellenarDeclaracion()
{
    // The program started: the section 6 page reads the cause's text from
    // the lookup database.
    VentanaPrograma();
    comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
    FijarDesplazamientoIdioma(0);
    cDatosGenerales &d = gDatosGenerales();
    d.DNI = QStringLiteral("12345678Z");
    d.NOMBRE = QStringLiteral("GARAY ETXEBERRIA, MIREN");
    d.Causa1 = QStringLiteral("M");
    d.Causa2 = QStringLiteral("E");
    d.setFechaModificacion(20150302);
    d.FechaConstitucion = 20141231;
    d.FechaInscripcion = 20150115;
    d.DNIAnterior = QStringLiteral("B12345674");
    d.NombreAnterior = QStringLiteral("TALLERES ANTERIORES SL");
    d.MotivoCambio = 30;
    // Each member pointer in Marcas is set through d.*marca, so a mark added to that list is
    // filled here with no further change.
    for (QString cDatosGenerales::*marca : cDatosGenerales::Marcas)
        d.*marca = QStringLiteral("X");
    d.DNIRepresentante = QStringLiteral("87654321X");
    d.NombreRepresentante = QStringLiteral("LASA ORUE, JON");
    d.FirmaEnCalidadDe = QStringLiteral("ADMINISTRADOR");
    d.FECHADECLARACION = 20150310;
    // The largest declaration: every section and annex, a hundred
    // participants (the most a declaration takes) and as many successors.
    constexpr int Muchos = 100;
    ColParticipes().clear();
    ColSucesores().clear();
    for (int i = 1; i <= Muchos; ++i) {
        // For i = 7 the number is "00000007", giving the tax id "00000007T". Participant i and
        // successor i share that id.
        const QString numero = QString::number(i).rightJustified(8, QLatin1Char('0'));
        auto p = std::make_shared<cParticipes>();
        p->InicializarDatos();
        p->DNI = numero + QLatin1Char('T');
        p->NOMBRE = QStringLiteral("PARTICIPE NUMERO %1").arg(i);
        // One percent each, so the hundred participants add up to 100.
        p->PorcenPart = 1;
        p->Modo = "A";
        p->RellenarTablaAuxiliar();
        ColParticipes().push_back(p);
        auto s = std::make_shared<cSucesores>();
        s->DNI = numero + QLatin1Char('T');
        s->NOMBRE = QStringLiteral("SUCESOR NUMERO %1").arg(i);
        s->setPorcenSucesor(1);
        ColSucesores().push_back(s);
    }
    // The participant count is held both by the declarations global and by the general data, and
    // both must match the hundred entries pushed above.
    gDeclaraciones().NumParti = Muchos;
    d.NumParti = Muchos;
}

// A4 PDF at 600 dots per inch in the run folder. Each iteration overwrites the same file. The 600
// must match ppp in ImpresionBase.
void PrepararPdf(QPrinter &p, const std::string &nombre)
{
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(entorno().carpeta + "/" + nombre));
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setResolution(600);
}

void ImpresionPrograma(benchmark::State &estado)
{
    RellenarDeclaracion();
    for (auto _ : estado) {
        // The printer and surface are built inside the loop, so each iteration times the creation,
        // printing and finishing of a whole PDF.
        QPrinter impresora(QPrinter::HighResolution);
        PrepararPdf(impresora, "programa.pdf");
        SuperficieImpresora superficie(impresora);
        Imprimir imprimir(superficie);
        for (const QString &copia : Copias)
            imprimir.ImprimirDeclaracion(copia);
        superficie.Terminar();
    }
}

// The same work as bare painter calls: the texts in their fonts at their
// places, the lines and boxes, on as many pages.
void ImpresionBase(benchmark::State &estado)
{
    // The recording is made once, before the timed loop, so the baseline measures only the replay
    // onto a real printer.
    RellenarDeclaracion();
    GrabadorImpresion grabador;
    Imprimir imprimir(grabador);
    for (const QString &copia : Copias)
        imprimir.ImprimirDeclaracion(copia);
    // 600 matches the resolution set by PrepararPdf, so the recorded positions are converted to
    // the printer's own pixels.
    const double ppp = 600.0;
    for (auto _ : estado) {
        QPrinter impresora(QPrinter::HighResolution);
        PrepararPdf(impresora, "base.pdf");
        QPainter p(&impresora);
        int trabajo = 0;
        for (const LlamadaImpresion &l : grabador.Llamadas()) {
            // A page turn is issued whenever a call's trabajo differs from the previous one. For
            // example, calls numbered 0, 0, 1 draw two calls on the first page and turn the page
            // before the third.
            if (l.trabajo != trabajo) {
                impresora.newPage();
                trabajo = l.trabajo;
            }
            const QPointF a(l.a.x.aPixeles(ppp), l.a.y.aPixeles(ppp));
            const QPointF b(l.b.x.aPixeles(ppp), l.b.y.aPixeles(ppp));
            switch (l.tipo) {
            case LlamadaImpresion::Tipo::Texto:
                p.setFont(letras::Fuente(l.letra));
                p.drawText(a, l.texto);
                break;
            case LlamadaImpresion::Tipo::Linea:
                p.setPen(QPen(Qt::black, l.anchoLinea));
                p.drawLine(a, b);
                break;
            case LlamadaImpresion::Tipo::Recuadro:
            // Boxes and filled areas are both drawn as a 2-pixel black outline.
            case LlamadaImpresion::Tipo::Relleno:
                p.setPen(QPen(Qt::black, 2));
                p.drawRect(QRectF(a, b));
                break;
            case LlamadaImpresion::Tipo::Imagen:
                break;
            }
        }
        // Ending the painter finishes the PDF inside the timed loop, as Terminar does for the
        // program's benchmark.
        p.end();
    }
}

} // namespace

void RegistrarBancosImpresion()
{
    benchmark::RegisterBenchmark("impresion_pdf:programa", ImpresionPrograma)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("impresion_pdf:base", ImpresionBase)->Unit(benchmark::kMillisecond);
}

} // namespace banco
