// Page 2 and the sections 4 and 5 page printed to a PDF file through the
// printer back end and read back with pdftotext: every text stands where the
// recorder put it, in both languages of the sections 4 and 5 page.

#include "MedidasPrueba.h"
#include "PdfPrueba.h"

#include "CarpetaTemporal.h"
#include "EstadoPrograma.h"
#include "SuperficieImpresora.h"
#include "cApartado2.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>

#include <filesystem>

namespace {

// The program is pointed at a copy of its database made inside carpeta_. Sections 2 to 5 are
// filled, with every section mark at "X", so the declaration prints page 2 and the sections 4 and
// 5 page.
class HojasPdfTest : public PruebaImpresion {
protected:
    void SetUp() override
    {
        PruebaImpresion::SetUp();
        UsarCopiaBDMod(carpeta_.ruta());
        // All five global records are cleared before they are filled, so nothing from an earlier
        // test remains.
        Reiniciar();

        cDatosGenerales &d = gDatosGenerales();
        d.DNI = QStringLiteral("12345678Z");
        d.NOMBRE = QStringLiteral("GARAY ETXEBERRIA, MIREN");
        d.NumeroArchivo = QStringLiteral("0360000123");
        d.FECHADECLARACION = 20150310;
        d.Apartado2 = QStringLiteral("X");
        d.Apartado3 = QStringLiteral("X");
        d.Apartado4 = QStringLiteral("X");
        d.Apartado5 = QStringLiteral("X");

        cApartado2 &a2 = gApartado2();
        a2.Fis.SiglasDomicilio = QStringLiteral("CL");
        a2.Fis.NombreDomicilio = QStringLiteral("MAYOR");
        a2.Fis.Numero = 12;
        a2.Fis.Letra = QStringLiteral("B");
        a2.Fis.Piso = QStringLiteral("3");
        a2.Fis.Telefono = 943123456;
        a2.Fis.NombreMunicipio = QStringLiteral("DONOSTIA");
        a2.Fis.CodigoPostal = 20001;
        a2.Fis.CodigoMunicipio = 69;
        a2.Fis.NombreProvincia = QStringLiteral("GIPUZKOA");
        a2.Fis.CodigoProvincia = 20;
        a2.ElMismoSoc = QStringLiteral("X");
        // Act starts as a copy of Fis and then changes only its street, so the two addresses are
        // told apart by that one word.
        a2.Act = a2.Fis;
        a2.Act.NombreDomicilio = QStringLiteral("ZUMALAKARREGI");
        a2.ElMismoNot = QStringLiteral("X");

        cApartado3 &a3 = gApartado3();
        a3.ResidenteArvendia = QStringLiteral("S");
        a3.PorcenDeduccion = 75;
        a3.ListaEpigrafe = QStringLiteral("Comercio al por menor de libros");
        a3.ActivEcon = QStringLiteral("6591");
        a3.setFechaInicio(20150301);
        a3.IdiomaPref = "E";
        a3.MedioPref = "E";
        a3.Correo = "A";
        a3.DirCorreo = QStringLiteral("miren@adibidea.eus");
        a3.Movil = "A";
        a3.numMovil = 600444555;
        a3.SocPat = QStringLiteral("X");
        a3.FechaCierre = 1231;
        a3.DescripcionFormaJuridica = QStringLiteral("Sociedad limitada");

        cApartado4 &a4 = gApartado4();
        a4.IVAEXPORT = "A";
        a4.IRPFDIRECT = "R";
        a4.IVASOCIO = "S";
        a4.NIF = "E12345678";
        a4.NOMBRE = "COMUNIDAD DE BIENES ARRATE";
        a4.Renreg = "R";

        // Every answer of section 5 is set to "N" through its pointer-to-member list, and then two
        // of them are set to "S".
        for (auto r : DatosApartado5::Respuestas)
            gApartado5().*r = "N";
        gApartado5().IVA = "S";
        gApartado5().GENERAL = "S";
    }
    void TearDown() override
    {
        // The language switched by the test loop is put back to "C" before the records are
        // cleared.
        gMDITavrin().setIDI(QStringLiteral("C"));
        Reiniciar();
        PruebaImpresion::TearDown();
    }
    static void Reiniciar()
    {
        gDatosGenerales().InicializarDatosGenerales();
        gApartado2().InicializarApartado2(QStringLiteral("TODOS"));
        gApartado3().InicializarApartado3();
        gApartado4() = cApartado4{};
        gApartado5() = cApartado5{};
    }

    CarpetaTemporal carpeta_;
};

TEST_F(HojasPdfTest, LosTextosDeLasPaginasDosYCuatroCincoEstanDondeLosPusoElGrabador)
{
    // Each language is printed to its own file, so a failure names the PDF concerned.
    for (const char *idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        gMDITavrin().setIDI(QString::fromLatin1(idioma));
        const QString archivo =
            QString::fromStdString((carpeta_.ruta() / (std::string("hojas_") + idioma + ".pdf")).string());
        // The returned origin maps the recorder's millimetres onto the PDF page.
        const QPointF origen = ImprimirEnPdf(archivo);
        // The recorder is cleared so that only the replay below, made in the same language, is
        // compared.
        grabador.Limpiar();
        Imprimir grabado(grabador);
        grabado.ImprimirDeclaracion(QStringLiteral("AD"));
        // Three documents are expected; documents 1 and 2 are the pages compared.
        ASSERT_EQ(grabador.Documentos(), 3);

        // When this variable is set, each PDF is kept under its value with the language suffix,
        // for inspection.
        if (qEnvironmentVariableIsSet("DTAVRIN_GUARDAR_PDF"))
            QFile::copy(archivo, qEnvironmentVariable("DTAVRIN_GUARDAR_PDF") + QLatin1Char('_') +
                                     QLatin1String(idioma) + QStringLiteral(".pdf"));

        for (int trabajo : {1, 2}) {
            SCOPED_TRACE(trabajo);
            // PDF pages count from 1, so document n is page n + 1.
            const QList<PalabraPdf> palabras = PalabrasPagina(archivo, trabajo + 1);
            ASSERT_FALSE(palabras.isEmpty());
            int comparados = 0;
            ASSERT_NO_FATAL_FAILURE(CompararConGrabador(grabador.Textos(trabajo), palabras, origen, comparados,
                                                        {.parejas = true, .saltarBlancos = false}));
            // More than 100 matched words keeps a comparison that finds almost nothing from
            // passing.
            EXPECT_GT(comparados, 100);
        }
    }
}

} // namespace
