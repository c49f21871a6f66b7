#include "frmApartado5.h"

namespace apartado5 {

namespace {

using D = DatosApartado5;
constexpr Zona P = Zona::Pagina;
constexpr Zona CI = Zona::ConIva;
constexpr Zona SI = Zona::SinIva;

// The lines of the page as the paper form asks its questions: the label and
// its text, the yes and no boxes, the answer, the form's box number, the
// focus markers of both boxes, where the line stands, its indent and the
// layouts that ask it.
const Linea Tabla[] = {
    {"lbl1", 212, 1, 2, &D::GRANEMPRESA, "(89)", 213, 214, P, 1, 240},
    {"lbl2", 210, 3, 4, &D::SOCIEDADES, "(90)", 215, 216, P, 1, 240},
    {"lbl3", 756, 5, 6, &D::ADMINISTRACIONES, "(163)", 213, 214, P, 1, 240},
    {"lbl4", 209, 7, 8, &D::EXENTASOCI, "(91)", 217, 218, P, 1, 240},
    {"lbl5", 757, 9, 10, &D::ART117, "(164)", 214, 217, P, 1, 240},
    {"lbl6", 758, 11, 12, &D::COOPERATIVA, "(165)", 218, 217, P, 1, 240},
    {"lbl7", 759, 13, 14, &D::CONSOLIDACION, "(166)", 218, 217, P, 1, 240},
    {"lbl8", 760, 15, 16, &D::DOMINANTE, "(167)", 218, 218, P, 1, 240},
    {"lbl9", 208, 17, 18, &D::SATISRENDTRAB, "(93)", 219, 220, P, 2, 240},
    {"lbl10", 207, 19, 20, &D::SATISRENDARREN, "(94)", 221, 222, P, 2, 240},
    {"lbl11", 206, 0, 0, nullptr, "", 0, 0, P, 2, 240},
    {"lbl12", 205, 21, 22, &D::IRPFDIRECTA, "(98)", 223, 224, P, 2, 720},
    {"lbl13", 204, 23, 24, &D::IRPFOBJETIVA, "(99)", 225, 226, P, 2, 720, Anterior2015},
    {"lbl14", 203, 25, 26, &D::IRPFDIRECTSIMPLIF, "(100)", 227, 228, P, 2, 720},
    {"lbl15", 202, 27, 28, &D::IVA, "(102)", 229, 230, P, 3, 180, Ambos, true},
    {"lbl16", 195, 0, 0, nullptr, "", 0, 0, CI, 3, 480},
    {"lbl17", 196, 29, 30, &D::GENERAL, "(103)", 231, 232, CI, 3, 720},
    {"lbl18", 190, 31, 32, &D::RECARGO, "(104)", 233, 234, CI, 3, 720},
    {"lbl19", 197, 33, 34, &D::AGENCIASOPERACION, "(105)", 235, 236, CI, 3, 720},
    {"lbl20", 198, 35, 36, &D::AGENCIASGLOBAL, "(106)", 237, 238, CI, 3, 720, Anterior2015},
    {"lbl21", 199, 37, 38, &D::BIENESUSADOS, "(107)", 239, 240, CI, 3, 720},
    // Its question is the longest: it starts a little further left.
    {"lbl22", 200, 39, 40, &D::BIENESMARGEN, "(108)", 241, 242, CI, 3, 600},
    {"lbl23", 191, 41, 42, &D::Agric, "(109)", 243, 244, CI, 3, 720},
    {"lbl24", 201, 43, 44, &D::SIMPLIF, "(110)", 245, 246, CI, 3, 720},
    {"lblIvacaja", 870, 55, 56, &D::IVACAJA, "(172)", 253, 254, CI, 3, 720},
    {"lbl25", 761, 45, 46, &D::OPEXSINDCHO, "(168)", 246, 246, CI, 3, 720},
    {"lbl26", 189, 0, 0, nullptr, "", 0, 0, SI, 3, 480},
    {"lbl27", 190, 47, 48, &D::NORECARGO, "(112)", 247, 248, SI, 3, 720},
    {"lbl28", 191, 49, 50, &D::NOAGRIC, "(113)", 249, 250, SI, 3, 720},
    {"lbl29", 192, 51, 52, &D::NOEXENTAS, "(114)", 251, 252, SI, 3, 720},
    {"lbl30", 193, 53, 54, &D::NOCONCIERTO, "(115)", 253, 254, SI, 3, 720},
};

} // namespace

std::span<const Linea> Lineas()
{
    return Tabla;
}

} // namespace apartado5
