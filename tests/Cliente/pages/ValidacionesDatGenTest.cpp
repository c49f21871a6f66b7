// The checks of the declaration as a whole as the user meets them on the
// general-data page: the message, the busy state ended, the change tab
// brought to the front after the message and before the focus moves, and
// the page kept.
#include "PaginaPrueba.h"

#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Records, with each message, whether the frame of a change of tax id or
// name was on show while the message was.
struct GrabadorConMarco : GrabadorMensajes {
    explicit GrabadorConMarco(const QWidget *marco) : marco_(marco) {}
    RespuestaMensaje mostrar(const Mensaje &m) override
    {
        marcoVisible.push_back(!marco_->isHidden());
        return GrabadorMensajes::mostrar(m);
    }
    std::vector<bool> marcoVisible;

private:
    const QWidget *marco_;
};

class ValidacionesDatGenTest : public PaginaPrueba {
protected:
    void TearDown() override
    {
        ColParticipes().clear();
        PaginaPrueba::TearDown();
    }

    // Annex I marked with one participant of that tax id and share.
    static void UnParticipe(const char *dni)
    {
        gDatosGenerales().AnexoI = QStringLiteral("X");
        gDatosGenerales().NumParti = 1;
        gDeclaraciones().NumParti = 1;
        auto p = std::make_shared<cParticipes>();
        p->DNI = QString::fromLatin1(dni);
        p->PorcenPart = 100;
        p->Modo = QStringLiteral("C");
        ColParticipes().push_back(p);
    }
};

TEST_F(ValidacionesDatGenTest, ElNombreAnteriorSinMotivoSeMuestraEnSuPestanaTrasElMensaje)
{
    teclearInicioActividad();
    ASSERT_EQ(nombrePagina(), "FrmDatGen");
    gDatosGenerales().NombreAnterior = QStringLiteral("OTRO");
    QWidget *marco = control("FraModificacion");
    ASSERT_TRUE(marco->isHidden());

    {
        GrabadorConMarco grabador(marco);
        pulsar("cmdApartado5");
        ASSERT_EQ(grabador.mensajes.size(), 1u);
        const Mensaje &m = grabador.mensajes[0];
        EXPECT_EQ(m.numeroTexto, 469);
        EXPECT_EQ(m.texto, QStringLiteral("Tanto el NIF anterior como el nombre anterior deben ser vacios ya que no hay "
                                          "motivo de cambio"));
        EXPECT_EQ(m.titulo, QStringLiteral("Datos no válidos"));
        EXPECT_EQ(m.icono, IconoMensaje::Informacion);
        EXPECT_EQ(m.botones, BotonesMensaje::Aceptar);
        EXPECT_EQ(grabador.marcoVisible, std::vector<bool>{false}) << "the tab changes once the message is closed";
        EXPECT_EQ(grabador.focos, QStringList{QStringLiteral("txtDNIAnterior")});
    }
    ServicioMensajes::instalar(&mensajes_);
    EXPECT_FALSE(marco->isHidden());
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
    EXPECT_EQ(nombrePagina(), "FrmDatGen") << "no section opens";
}

// Both things the entry check finds are told, in order, each followed by
// its focus: the missing name, then the declarant's missing tax id.
TEST_F(ValidacionesDatGenTest, SinNombreNiNifSeDicenLosDos)
{
    ventana_->NuevaDeclaracion(false);
    ASSERT_EQ(nombrePagina(), "FrmDatGen");
    pulsar("chkDeclaracionInicio");
    ASSERT_TRUE(gEstado().DeclaracionModificada);
    mensajes_.limpiar();
    pulsar("cmdApartado5");
    EXPECT_EQ(mensajes_.numeros(), (std::vector<int>{515, 545}));
    ASSERT_EQ(mensajes_.mensajes.size(), 2u);
    EXPECT_EQ(mensajes_.mensajes[1].texto, QStringLiteral("El NIF introducido no es válido"));
    EXPECT_EQ(mensajes_.mensajes[1].titulo, QStringLiteral("NIF no válido"));
    EXPECT_EQ(mensajes_.focos, (QStringList{"txtNombre", "txtDNI"}));
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
    EXPECT_EQ(nombrePagina(), "FrmDatGen");
}

// The participants' messages on Accept, in both languages: a wrong tax id
// names it in a text of its own; an entity with a single member is told so
// under the program's name.
TEST_F(ValidacionesDatGenTest, LosParticipantesSeDicenAlAceptar)
{
    const struct {
        const char *declarante;
        const char *participe;
        int desplazamiento;
        int numeroTexto;
        const char *texto;
        const char *titulo;
        IconoMensaje icono;
    } casos[] = {
        {"b12345674", "12345678A", 0, 0, "El/los participes 12345678A tiene/n un NIF erróneo",
         "NIF de partícipe erróneo", IconoMensaje::Exclamacion},
        {"b12345674", "12345678A", 10000, 0, "12345678APartaideak/ek IFZ zenbaki okerra du/te",
         "Partaidearen IFZ okerra da", IconoMensaje::Exclamacion},
        {"e12345674", "B12345674", 0, 754, "El Número de partícipes ha de ser mayor que uno", "DTavrin",
         IconoMensaje::Ninguno},
        {"e12345674", "B12345674", 10000, 754, "Partaidearen zenbakiak 1 baino handiagoa izan behar du", "DTavrin",
         IconoMensaje::Ninguno},
    };
    const QString nombrePrograma = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("DTavrin"));
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.participe) + " " + std::to_string(c.desplazamiento));
        teclearInicioActividad();
        escribir("txtDNI", QString::fromLatin1(c.declarante));
        apartado5DeInicioActividad();
        ColParticipes().clear();
        UnParticipe(c.participe);
        FijarDesplazamientoIdioma(c.desplazamiento);
        mensajes_.limpiar();
        pulsar("cmdAceptar");
        ASSERT_EQ(mensajes_.mensajes.size(), 1u) << mensajes_.mensajes.front().texto.toStdString();
        const Mensaje &m = mensajes_.mensajes[0];
        EXPECT_EQ(m.numeroTexto, c.numeroTexto);
        EXPECT_EQ(m.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(m.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(m.icono, c.icono);
        EXPECT_EQ(m.botones, BotonesMensaje::Aceptar);
        EXPECT_TRUE(mensajes_.focos.isEmpty());
        EXPECT_FALSE(MODGENERAL::EstaOcupado());
        EXPECT_EQ(nombrePagina(), "FrmDatGen") << "nothing is saved";
        EXPECT_EQ(ultimaClave(), 0);
        FijarDesplazamientoIdioma(0);
        pulsar("cmdCancelar");
        ReiniciarModelo();
    }
    QCoreApplication::setApplicationName(nombrePrograma);
}

} // namespace
