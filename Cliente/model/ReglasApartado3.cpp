/*
 * Describes the four contact channels in a table of member pointers and applies the section-3
 * rules to them: clearing what a channel without a registration or removal holds, and finding the
 * first missing or invalid value. Channels are walked in table order, so ComprobarContactos
 * reports e-mail faults before the fax, mobile and fixed numbers. CorreoValido checks the lowered
 * address in a single pass.
 */
#include "ReglasApartado3.h"

#include "Consultas.h"

namespace apartado3 {

namespace {

constexpr int TxtSinDireccion = 843;
constexpr int TxtDireccionNoValida = 868;

using D = DatosApartado3;
// The e-mail row has no number member; the functions below test `numero == nullptr` to treat it
// apart from the numbers.
const CanalContacto ListaCanales[] = {
    {&D::Correo, nullptr, "txtDirCorreo", TxtSinDireccion},
    {&D::Fax, &D::numFax, "numFax", 844},
    {&D::Movil, &D::numMovil, "numMovil", 846},
    {&D::Fijo, &D::numFijo, "numFijo", 845},
};

bool EsSeparador(QChar c)
{
    return c == u'_' || c == u'-' || c == u'.' || c == u'@';
}

bool EsLetraODigito(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

} // namespace

std::span<const CanalContacto> Canales()
{
    return ListaCanales;
}

bool CanalAbierto(const CanalContacto &canal, const DatosApartado3 &datos)
{
    // Only blanks around the code are ignored; a lower-case "a" matches neither code.
    const QString codigo = (datos.*canal.codigo).trimmed();
    if (canal.numero == nullptr)
        return codigo == QLatin1String("A");
    return codigo == QLatin1String("A") || codigo == QLatin1String("B");
}

void QuitarContactosCerrados(DatosApartado3 &datos)
{
    for (const CanalContacto &canal : Canales()) {
        if (CanalAbierto(canal, datos))
            continue;
        if (canal.numero == nullptr)
            datos.DirCorreo.clear();
        else
            datos.*canal.numero = 0;
    }
}

bool AdmiteSociedadDurmiente(const QString &dni)
{
    return MODGENERAL::TipoNIF(dni.left(1)) != 4;
}

bool CorreoValido(const QString &direccion)
{
    // Lowering first lets EsLetraODigito test lower-case letters only.
    const QString s = direccion.trimmed().toLower();
    // Positions were counted in 16 bits: a longer address never passed.
    if (s.isEmpty() || s.size() > 32767)
        return false;
    qsizetype arroba = -1;
    qsizetype punto = -1;
    bool separadorAnterior = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (EsLetraODigito(c)) {
            separadorAnterior = false;
            continue;
        }
        if (!EsSeparador(c))
            return false;
        if (i == 0 || i == s.size() - 1 || separadorAnterior)
            return false;
        separadorAnterior = true;
        if (c == u'@') {
            if (arroba >= 0)
                return false;
            arroba = i;
        } else if (c == u'.') {
            punto = i;
        }
    }
    return arroba >= 0 && punto > arroba;
}

std::optional<FaltaContacto> ComprobarContactos(const DatosApartado3 &datos)
{
    for (const CanalContacto &canal : Canales()) {
        const QString codigo = (datos.*canal.codigo).trimmed();
        if (canal.numero == nullptr) {
            if (codigo != QLatin1String("A"))
                continue;
            if (datos.DirCorreo.trimmed().isEmpty())
                return FaltaContacto{TxtSinDireccion, canal.caja};
            if (!CorreoValido(datos.DirCorreo))
                return FaltaContacto{TxtDireccionNoValida, canal.caja};
        } else if (!codigo.isEmpty() && datos.*canal.numero == 0) {
            return FaltaContacto{canal.textoSinNumero, canal.caja};
        }
    }
    return std::nullopt;
}

} // namespace apartado3
