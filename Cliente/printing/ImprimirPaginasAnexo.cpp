// The pages of the annexes that list people (participants, successors):
// a fixed number of blocks a page, each page a print document of its own.
#include "Imprimir.h"
#include "RelojImpresion.h"

#include <QLocale>

void Imprimir::ImprimirPaginasAnexo(const PaginasAnexo &paginas, int bloques, const std::function<void(int)> &bloque,
                                    ImagenImpresion copia)
{
    RelojImpresion &reloj = *RelojImpresion::Actual();
    PosicionX = 0.1_mm;
    PosicionY = 3_mm;
    AnchoFormulario = 193_mm;
    int enPagina = 0;
    std::chrono::milliseconds inicio{0};
    for (int i = 0; i < bloques; ++i) {
        if (enPagina == paginas.bloquesPorPagina - 1) {
            PintarEtiquetaCopia(copia);
            FijarAnchoLinea(6);
            bloque(i);
            PosicionY += paginas.altoBloque;
            FinDocumento();
            // A printer that takes a full page at once is given as long
            // again before the next one, while the program keeps answering.
            // A file has no printer to wait for.
            if (superficie_.EnviaTrabajos())
                reloj.Esperar(reloj.Ahora() - inicio);
            enPagina = 0;
        } else if (enPagina == 0) {
            if (paginas.etiquetaAlEmpezar)
                PintarEtiquetaCopia(copia);
            inicio = reloj.Ahora();
            FijarAnchoLinea(6);
            (this->*paginas.cabecera)(0.1_mm, 4_mm, 29_mm, 193_mm);
            FijarAnchoLinea(6);
            bloque(i);
            enPagina = 1;
            PosicionY += paginas.altoBloque;
        } else {
            FijarAnchoLinea(6);
            bloque(i);
            PosicionY += paginas.altoBloque;
            ++enPagina;
        }
    }
    // A last page that is not full is sent without a pause.
    if (enPagina > 0) {
        PintarEtiquetaCopia(copia);
        FinDocumento();
    }
}

QString Imprimir::NumeroRegionalLibre(float valor)
{
    // As many decimals as the number has, none when it is whole.
    QString texto = QString::number(double(valor), 'g', 7);
    texto.replace(u'.', QLocale().decimalPoint());
    return texto;
}
