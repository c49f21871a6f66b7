#include "DisposicionDeclaraciones.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace comun {

namespace {

// One table: its columns in the current layout, those of them that an
// upgrade adds (an older file may lack them), and the columns an older
// layout had that an upgrade removes.
struct TablaDisposicion {
    const char *nombre;
    bool creadaPorActualizacion;   // an older file may lack the whole table
    const char *columnas;
    const char *anadidas;
    const char *retiradas;
};

constexpr TablaDisposicion kTablas[] = {
    {"TDeclaraciones", false,
     "CSDE dni nombre numarchivo fechadeclar fechaconst fechainscr causa1 causa2 dniant nombreant motivo "
     "APARTADOS fechamodif dnirepre nombrerepre firma elmismo "
     "SIGLASDOMIFIS2 NombreViaFis2 NumeroFis2 LetraFis2 EscaleraFis2 PisoFis2 ManoFis2 CodigoPostalFis2 "
     "CodMunicFis2 NombMunicFis2 TelefonoFis2 "
     "SiglasDomiAct2 NombreViaAct2 NumeroAct2 LetraAct2 EscaleraAct2 PisoAct2 ManoAct2 CodPostalAct2 "
     "CodMunicAct2 NombMunicAct2 TfnoAct2 ELMISMOACT "
     "SiglasDomiSoc2 NombreViaSoc2 NumeroSoc2 LetraSoc2 EscaleraSoc2 PisoSoc2 ManoSoc2 CodPostalSoc2 "
     "CodMunicSoc2 NombMunicSoc2 TfnoSoc2 ELMISMOSOC "
     "SiglasDomiNot2 NombreViaNot2 NumeroNot2 LetraNot2 EscaleraNot2 PisoNot2 ManoNot2 CodPostalNot2 "
     "CodMunicNot2 NombMunicNot2 TfnoNot2 ELMISMONOT "
     "CODCALLEFIS2 CODCALLEACT2 CODCALLESOC2 CODCALLENOT2 "
     "RESIDENTEA3 porceniva3 fechainicio3 codepigrafe3 activecon3 codforma3 descriforma3 anagrama3 "
     "FECHACIERRE3 SOCPAT3 IDIOMAPREF3 MEDIOPREF3 CORREO3 DIRCORREO3 FAX3 NUMFAX3 MOVIL3 NUMMOVIL3 FIJO3 "
     "NUMFIJO3 CONSENTIMIENTO3 REVOCACION3 ACTVENMOV3 "
     "IRPFOBJET4 irpfdirect4 IVAAGRIC4 ivasimplif4 ivaexport4 ivaexportintra4 ivaagencias4 ivabienes4 "
     "ivasocio4 nif4 NOMBRE4 SOCIEDADES4 IVACAJA4 IVACUOADU4 LLEVANZA4 EXPFAC4 RENREG4 "
     "GRANEMP5 soci5 admin5 exentsoc5 art5 coop5 conso5 domi5 rendtrab5 rendarren5 irpfdirec5 irpfobjet5 "
     "irpfsimplif5 iva5 general5 recargo5 agenop5 agenglob5 bienes5 margen5 agric5 simplif5 OPEXSINDCHO5 "
     "norecar5 noagric5 noexen5 noconcier5 IVACAJA5 "
     "fechacese6 causa6 DESCRICAUSA6 fechainscripcion6 "
     "pais1_lim7 pais1_destino7 pais2_lim7 pais2_destino7 pais3_lim7 pais3_destino7 pais4_lim7 pais4_destino7 "
     "pais5_lim7 pais5_destino7 pais6_lim7 pais6_destino7 pais7_lim7 pais7_destino7 pais8_lim7 pais8_destino7 "
     "pais9_lim7 pais9_destino7 pais10_lim7 pais10_destino7 pais11_lim7 pais11_destino7 pais12_lim7 "
     "pais12_destino7 pais13_lim7 pais13_destino7 pais14_lim7 pais14_destino7 pais15_lim7 pais15_destino7 "
     "pais16_lim7 pais16_destino7 pais17_lim7 pais17_destino7 pais18_lim7 pais18_destino7 pais19_lim7 "
     "pais19_destino7 pais20_lim7 pais20_destino7 pais21_lim7 pais21_destino7 pais22_lim7 pais22_destino7 "
     "pais23_lim7 pais23_destino7 pais24_lim7 pais24_destino7 PAIS25_LIM7 PAIS25_DESTINO7 PAIS26_LIM7 "
     "PAIS26_DESTINO7 PAIS27_LIM7 PAIS27_DESTINO7 "
     "AGRIC7 sujet7 noemp7 euros7 TRIBUT7 SPDLimite7 SPD7 SPDFecha7 DVBienesIIEE7 DVBSupLim7 DV7 DVSSupLim7 "
     "DVSDR7 DVSFecha7 "
     "DirecDomAII PoblaDomAII NacioDomAII ForJuDomAII TerrHisAII ModEstabAII OtrosEsAII NIFReprAII NomReprAII "
     "NacReprAII DomReprAII CodMunReprAII MunReprAII CodProReprAII ObligadoAII EstablecAII AplicaciAII "
     "OpcionAplAII PorcentajeAII",
     // The columns each upgrade adds, in the order of the upgrades.
     "SOCPAT3 SOCIEDADES4 "
     "IDIOMAPREF3 MEDIOPREF3 CORREO3 DIRCORREO3 FAX3 NUMFAX3 MOVIL3 NUMMOVIL3 FIJO3 NUMFIJO3 CONSENTIMIENTO3 "
     "REVOCACION3 "
     "CODCALLEFIS2 CODCALLEACT2 CODCALLESOC2 CODCALLENOT2 "
     "IVACAJA4 IVACAJA5 PAIS25_LIM7 PAIS25_DESTINO7 PAIS26_LIM7 PAIS26_DESTINO7 PAIS27_LIM7 PAIS27_DESTINO7 "
     "ACTVENMOV3 IVACUOADU4 LLEVANZA4 EXPFAC4 RENREG4 "
     "SPDLimite7 SPD7 SPDFecha7 DVBienesIIEE7 DVBSupLim7 DV7 DVSSupLim7 DVSDR7 DVSFecha7",
     "IVACUOADUx4"},
    {"TParticipes", false,
     "CSPA CSDE DNI nombre SiglasDom NombreVia Numero letra Escalera Piso Mano Telefono CodPostal CodMun "
     "NombMun PORCENPART EDIRPF EOIRPF SimplifIVA Agric",
     "", ""},
    {"TparticipesAux", false,
     "CSPA CSDE DNI nombre SiglasDom NombreVia Numero letra Escalera Piso Mano Telefono CodPostal CodMun "
     "NombMun PORCENPART EDIRPF EOIRPF SimplifIVA Agric",
     "", ""},
    {"TSucesores", true, "CSSU CSDE DNI NOMBRE PORCENPART CUOTA", "", ""},
    {"TGENERAL", true, "ActOnline Idioma Version", "Version", ""},
};

std::vector<std::string> palabras(const char *texto)
{
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string p; in >> p;)
        r.push_back(p);
    return r;
}

bool contiene(const std::vector<std::string> &nombres, std::string_view nombre)
{
    return std::any_of(nombres.begin(), nombres.end(),
                       [&](const std::string &n) { return igualesSinMayusculas(n, nombre); });
}

} // namespace

ComprobacionDisposicion comprobarDisposicionDeclaraciones(BaseDatos &bd)
{
    // The engine's own objects (sqlite_...) are not the file's content.
    Consulta q = bd.consultar("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') "
                              "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type, name");
    if (!q.eof())
        return {q.campo(0).aTexto() == "trigger" ? MotivoRechazo::Disparador : MotivoRechazo::Vista,
                q.campo(1).aTexto()};
    q.cerrar();

    const std::vector<std::string> tablas = bd.tablas();
    for (const TablaDisposicion &t : kTablas) {
        if (!contiene(tablas, t.nombre)) {
            if (t.creadaPorActualizacion)
                continue;
            return {MotivoRechazo::FaltaTabla, t.nombre};
        }
        std::vector<std::string> tiene;
        for (const DefColumna &c : bd.columnas(t.nombre))
            tiene.push_back(c.nombre);
        const std::vector<std::string> columnas = palabras(t.columnas);
        const std::vector<std::string> anadidas = palabras(t.anadidas);
        const std::vector<std::string> retiradas = palabras(t.retiradas);
        for (const std::string &c : tiene)
            if (!contiene(columnas, c) && !contiene(retiradas, c))
                return {MotivoRechazo::ColumnaAjena, std::string(t.nombre) + "." + c};
        for (const std::string &c : columnas)
            if (!contiene(anadidas, c) && !contiene(tiene, c))
                return {MotivoRechazo::FaltaColumna, std::string(t.nombre) + "." + c};
    }
    return {};
}

std::string describirRechazo(const ComprobacionDisposicion &c, bool euskera)
{
    const std::string &o = c.objeto;
    switch (c.motivo) {
    case MotivoRechazo::Ninguno:
        return {};
    case MotivoRechazo::Disparador:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du abiarazlerik (" + o + ")"
                       : "una base de declaraciones de DTavrin no tiene disparadores (" + o + ")";
    case MotivoRechazo::Vista:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du bistarik (" + o + ")"
                       : "una base de declaraciones de DTavrin no tiene vistas (" + o + ")";
    case MotivoRechazo::FaltaTabla:
        return euskera ? "ez dago taula hau: " + o : "le falta la tabla " + o;
    case MotivoRechazo::ColumnaAjena:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du zutabe hau: " + o
                       : "una base de declaraciones de DTavrin no tiene la columna " + o;
    case MotivoRechazo::FaltaColumna:
        return euskera ? "ez dago zutabe hau: " + o : "le falta la columna " + o;
    }
    return {};
}

} // namespace comun
