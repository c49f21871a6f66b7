// Page 2, section 2: the four addresses of the declarant.  The fiscal
// address has a heading band, a third row (e-mail and internet, always left
// empty) and a note below it; the other three blocks carry a check box that
// marks them as the same as the fiscal address.
#include "Imprimir.h"

#include "cApartado2.h"

namespace {

// One cell of the two rows every address block has.  Its label stands a
// little further right in the three later blocks than in the fiscal one.
struct CeldaDomicilio {
    int fila;              // 1 or 2
    float lineaIzquierda;  // vertical line at its left; 0: the frame
    float rotuloFiscal;
    float rotuloOtros;
    float numero;          // x of its box number; < 0: none
    const char *euskera;
    const char *castellano;
};

constexpr CeldaDomicilio CeldasDomicilio[] = {
    {1, 0, 4, 5, 1, "Helbidea: kalea edo plaza", "Domicilio: Calle o Plaza"},
    {1, 78.5, 82, 83, 79, "Zk.", "Nº"},
    {1, 97.5, 101, 102, 98, "Letra", "Letra"},
    {1, 115, 119, 119, 115.5, "Esk.", "Escal."},
    {1, 131, 134, 135, 131.5, "Oina", "Piso"},
    {1, 145.5, 149, 149, 146, "Aldea", "Mano"},
    {1, 161.5, 167, 167, 163, "Telefonoa", "Teléfono"},
    {2, 0, 4, 5, 1, "Udalerria", "Municipio"},
    {2, 81.5, 86, 86, 82.5, "Posta kodea", "Cod. Postal"},
    {2, 110, 112, 112, -1, "Gakoa", "Clave"},
    {2, 132, 137, 137, 133, "Probintzia", "Provincia"},
    {2, 172, 174, 174, -1, "Gakoa", "Clave"},
};

// The grey code cells, filled half a millimetre inside their lines.
constexpr float GrisesX[][2] = {{110.5f, 131.5f}, {172.5f, 192.5f}};

// An address block: where it stands in the section, its rows' ordinates
// (relative to the block) and its box numbers.
struct BloqueDomicilio {
    DomicilioApartado2 DatosApartado2::*domicilio;
    QString DatosApartado2::*elMismo;  // null for the fiscal address
    float origenY;
    float alto;
    int primerNumeroFila1;
    int primerNumeroFila2;
    float lineaSobreFila1;
    float lineaEntreFilas;
    float finFila2;
    float grisDesde, grisHasta;
    float rotulosFila1, rotulosFila2, numerosFila2;
    float valoresFila2;
    const char *cabeceraEuskera;
    const char *cabeceraCastellano;
};

const BloqueDomicilio BloquesDomicilio[] = {
    {&DatosApartado2::Fis, nullptr, 0, 34, 29, 36, 10, 18.5, 27, 19, 26.5, 11, 19.5, 19.5, 24, nullptr, nullptr},
    {&DatosApartado2::Soc, &DatosApartado2::ElMismoSoc, 40, 29, 131, 138, 11, 19, 29, 19.5, 28.5, 12, 19.5, 20, 25,
     "HELBIDE SOZIALA Jarri X, zerga helbidearekin bat etorriz gero",
     "DOMICILIO SOCIAL Marque con una X si coincide con el fiscal"},
    {&DatosApartado2::Act, &DatosApartado2::ElMismoAct, 72, 29, 141, 148, 11, 19, 29, 20, 28.5, 12, 20, 20, 25,
     "HELBIDE JARDUERA NAGUSIAREN HELBIDEA Jarri X, zerga helbidearekin bat etorriz gero",
     "DOMICILIO DE LA ACTIVIDAD PRINCIPAL EN ARVENDIA Marque con una X si coincide con el fiscal"},
    {&DatosApartado2::Not, &DatosApartado2::ElMismoNot, 104, 29, 151, 158, 11, 19, 29, 20, 28.5, 12, 20, 20, 25,
     "JAKINARAZPENEN HELBIDEA Jarri X, zerga helbidearekin bat etorriz gero",
     "DOMICILIO A EFECTO DE NOTIFICACIONES Marque con una X si conincide con el fiscal"},
};

// A number the user left at 0 is an empty cell; otherwise its plain digits.
QString Digitos(int32_t valor)
{
    return valor == 0 ? QString() : QString::number(valor);
}

// The values of a block, in the order printed; an empty text leaves its
// cell blank.  Nothing is cut to its cell: a long street or municipality
// runs on over the next one, as on the paper the user filled by hand.
struct ValorDomicilio {
    int fila;
    float x;
    QString (*texto)(const DomicilioApartado2 &);
};

const ValorDomicilio ValoresDomicilio[] = {
    {1, 1,
     [](const DomicilioApartado2 &d) {
         return d.NombreDomicilio.isEmpty() ? QString() : d.SiglasDomicilio + QStringLiteral("/ ") + d.NombreDomicilio;
     }},
    {1, 80.5, [](const DomicilioApartado2 &d) { return Digitos(d.Numero); }},
    {1, 99.5, [](const DomicilioApartado2 &d) { return d.Letra; }},
    {1, 117, [](const DomicilioApartado2 &d) { return d.Escalera; }},
    {1, 133, [](const DomicilioApartado2 &d) { return d.Piso; }},
    {1, 147.5, [](const DomicilioApartado2 &d) { return d.Mano; }},
    {1, 163.5, [](const DomicilioApartado2 &d) { return Digitos(d.Telefono); }},
    {2, 1, [](const DomicilioApartado2 &d) { return d.NombreMunicipio; }},
    {2, 83.5, [](const DomicilioApartado2 &d) { return Digitos(d.CodigoPostal); }},
    {2, 112, [](const DomicilioApartado2 &d) { return Digitos(d.CodigoMunicipio); }},
    {2, 134, [](const DomicilioApartado2 &d) { return d.NombreProvincia; }},
    {2, 174, [](const DomicilioApartado2 &d) { return Digitos(d.CodigoProvincia); }},
};

} // namespace

// The cell lines, grey cells, labels and box numbers of one address block at
// its own origin.
static void RejillaDomicilio(Imprimir &imp, Mm x, Mm y, const BloqueDomicilio &b)
{
    const bool fiscal = b.elMismo == nullptr;
    for (float linea : {b.lineaSobreFila1, b.lineaEntreFilas})
        imp.DibujarLinea(x, y + Mm(linea), x + 193_mm, y + Mm(linea));
    if (fiscal)
        imp.DibujarLinea(x, y + Mm(b.finFila2), x + 193_mm, y + Mm(b.finFila2));
    for (int fila : {1, 2}) {
        const float desde = fila == 1 ? b.lineaSobreFila1 : b.lineaEntreFilas;
        const float hasta = fila == 1 ? b.lineaEntreFilas : b.finFila2;
        for (const CeldaDomicilio &c : CeldasDomicilio) {
            if (c.fila == fila && c.lineaIzquierda > 0)
                imp.DibujarLinea(x + Mm(c.lineaIzquierda), y + Mm(desde), x + Mm(c.lineaIzquierda), y + Mm(hasta));
        }
    }
    if (fiscal)
        imp.DibujarLinea(x + 94_mm, y + 27_mm, x + 94_mm, y + 34_mm);
    for (const auto &g : GrisesX)
        imp.DibujarSombreado(x + Mm(g[0]), y + Mm(b.grisDesde), x + Mm(g[1]), y + Mm(b.grisHasta));
}

static void RotulosDomicilio(Imprimir &imp, Mm x, Mm y, const BloqueDomicilio &b)
{
    const bool fiscal = b.elMismo == nullptr;
    imp.FijarTamano(7);
    imp.FijarNegrita(false);
    for (const CeldaDomicilio &c : CeldasDomicilio) {
        const float rx = fiscal ? c.rotuloFiscal : c.rotuloOtros;
        const float ry = c.fila == 1 ? b.rotulosFila1 : b.rotulosFila2;
        imp.EscribirBilingue(x + Mm(rx), y + Mm(ry), QString::fromUtf8(c.euskera), QString::fromUtf8(c.castellano));
    }
    if (fiscal) {
        imp.EscribirBilingue(x + 1_mm, y + 28_mm, QStringLiteral("E-Postako helbidea"),
                             QStringLiteral("Dirección correo electrónico"));
        imp.EscribirBilingue(x + 96_mm, y + 28_mm, QStringLiteral("Interneteko domeinua edo helbidea"),
                             QStringLiteral("Dominio o Dirección de internet"));
    }
    imp.FijarNegrita(true);
    int numero1 = b.primerNumeroFila1;
    int numero2 = b.primerNumeroFila2;
    for (const CeldaDomicilio &c : CeldasDomicilio) {
        if (c.numero < 0)
            continue;
        const int numero = c.fila == 1 ? numero1++ : numero2++;
        const float ny = c.fila == 1 ? b.rotulosFila1 : b.numerosFila2;
        imp.EscribirTexto(x + Mm(c.numero), y + Mm(ny), QString::number(numero));
    }
}

void Imprimir::ImprimirEtiquetasApartado2(Mm x, Mm y)
{
    const BloqueDomicilio &fiscal = BloquesDomicilio[0];
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y, x + 193_mm, y + Mm(fiscal.alto));
    DibujarLinea(x, y + 6_mm, x + 193_mm, y + 6_mm);
    RejillaDomicilio(*this, x, y, fiscal);

    FijarNegrita(true);
    FijarTamano(8);
    EscribirBilingueCentrado(x, y + 2_mm, 193_mm, QStringLiteral("2. ATALA: KOKALEKUA"),
                             QStringLiteral("APARTADO 2: LOCALIZACIÓN"));
    EscribirBilingue(x + 2_mm, y + 7_mm, QStringLiteral("ZERGA HELBIDEA"), QStringLiteral("DOMICILIO FISCAL"));

    RotulosDomicilio(*this, x, y, fiscal);
    FijarTamano(8);
    EscribirBilingue(x + 1_mm, y + 38_mm, QStringLiteral("Bete itzazu bakarrik zerga helbidearekin bat ez datozen helbideak"),
                     QStringLiteral("Rellene sólo los domicilios que no coinciden con el domicilio fiscal"));

    for (const BloqueDomicilio &b : std::span(BloquesDomicilio).subspan(1)) {
        const Mm by = y + Mm(b.origenY);
        FijarAnchoLinea(6);
        DibujarRecuadro(x, by, x + 193_mm, by + Mm(b.alto));
        FijarTamano(8);
        FijarNegrita(true);
        EscribirTexto(x + 1_mm, by + 3.5_mm, QString::fromUtf8(b.cabeceraEuskera));
        EscribirTexto(x + 1_mm, by + 7.5_mm, QString::fromUtf8(b.cabeceraCastellano));
        DibujarRecuadro(x + 180_mm, by + 4_mm, x + 184_mm, by + 8_mm);
        RejillaDomicilio(*this, x, by, b);
        RotulosDomicilio(*this, x, by, b);
        FijarNegrita(false);
    }
}

void Imprimir::ImprimirDatosApartado2(Mm x, Mm y)
{
    const cApartado2 &a = gApartado2();
    FijarTamano(8);
    FijarNegrita(true);
    FijarCursiva(false);
    for (const BloqueDomicilio &b : BloquesDomicilio) {
        const Mm by = y + Mm(b.origenY);
        // A block the user marked as the fiscal address shows only its mark,
        // whatever it still holds.
        if (b.elMismo != nullptr && a.*b.elMismo == QLatin1String("X")) {
            EscribirTexto(x + 181_mm, by + 5.5_mm, QStringLiteral("X"));
            continue;
        }
        const DomicilioApartado2 &d = a.*b.domicilio;
        for (const ValorDomicilio &v : ValoresDomicilio)
            EscribirTexto(x + Mm(v.x), by + Mm(v.fila == 1 ? 16.0f : b.valoresFila2), v.texto(d));
    }
}
