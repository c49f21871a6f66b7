// The participant page of annex I driven as a user drives it: switching
// participants by tax id, the share, the checks, the regime boxes and the
// captions in both languages.
#include "ParticipesPrueba.h"

#include "Captura.h"
#include "TextosPagina.h"

namespace {

class ParticipePaginaTest : public ParticipesPrueba {
protected:
    // displayText gives what the box shows, including the codes the page fills in from the
    // participant.
    QString texto(const char *caja) const { return control<QLineEdit>(caja)->displayText(); }

    // The participant page opened on a participant of the declaration, as
    // the list's Ver partícipe does.
    void abrirParticipe(int indice)
    {
        // The current participant becomes the same object as the collection's element, so page
        // edits show through ColParticipes() and the tests compare pointers. Mode "C" with the
        // modified flag cleared marks a stored, unedited participant.
        gParticipes() = ColParticipes()[indice];
        gParticipes()->Modo = "C";
        gParticipes()->MODIFPARTICIPES = false;
        gEstado().FormularioAnterior = QStringLiteral("frmListaParticipes");
        MODGENERAL::MostrarPagina(QStringLiteral("frmDatosParticipe"));
        ASSERT_EQ(paginaActual(), QStringLiteral("frmDatosParticipe"));
        // Messages raised while the page opens are dropped, so each test sees only its own.
        mensajes_.limpiar();
    }
    void dosParticipes()
    {
        // Two participants whose ids come from Dni(30000001) and Dni(30000002), both marked as
        // already stored.
        declaracionConParticipes({Participe(30000001, QStringLiteral("UNO")), Participe(30000002, QStringLiteral("DOS"))});
        for (auto &p : ColParticipes())
            p->Modo = "C";
    }
};

} // namespace

TEST_F(ParticipePaginaTest, TypingAnotherTaxIdNeverKeepsUncheckedEdits)
{
    dosParticipes();
    abrirParticipe(0);
    const auto uno = ColParticipes()[0];
    const auto dos = ColParticipes()[1];

    // An edit that fails the checks is put back when the user moves on.
    escribir("txtNombre", QString());
    EXPECT_TRUE(uno->MODIFPARTICIPES);
    // Typing the second participant's id switches the page to that same object: its name is shown,
    // it is not flagged and Volver is open.
    escribir("txtDNI", Dni(30000002));
    EXPECT_EQ(gParticipes(), dos);
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), QStringLiteral("DOS"));
    EXPECT_FALSE(dos->MODIFPARTICIPES);
    EXPECT_TRUE(control("cmdVolver")->isEnabled());
    // The first participant is back to its earlier name and unflagged, and the declaration counts
    // as unchanged.
    EXPECT_EQ(uno->NOMBRE.trimmed(), QStringLiteral("UNO"));
    EXPECT_FALSE(uno->MODIFPARTICIPES);
    EXPECT_FALSE(gEstado().DeclaracionModificada);

    // An edit that passes them is kept, snapshot and all.
    escribir("txtNombre", QStringLiteral("dos bis"));
    // An id typed in lower case still finds the first participant.
    escribir("txtDNI", Dni(30000001).toLower());
    EXPECT_EQ(gParticipes(), uno);
    EXPECT_EQ(dos->NOMBRE.trimmed(), QStringLiteral("DOS BIS"));
    // The snapshot in TablaAuxiliar carries the accepted name too, and both the declaration and
    // the participant list are marked modified.
    EXPECT_EQ(dos->TablaAuxiliar().NOMBRE.trimmed(), QStringLiteral("DOS BIS"));
    EXPECT_FALSE(dos->MODIFPARTICIPES);
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    EXPECT_TRUE(gParLista().MODIFLISTAPART);

    // A tax id nobody has starts a new participant; the old one keeps its own.
    escribir("txtDNI", Dni(30000003));
    // The unknown id opens a participant in mode "A", flagged as edited with empty boxes, and the
    // collection still holds two.
    EXPECT_EQ(gParticipes()->Modo, "A");
    EXPECT_TRUE(gParticipes()->MODIFPARTICIPES);
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), QString());
    EXPECT_EQ(uno->DNI.trimmed(), Dni(30000001));
    EXPECT_EQ(ColParticipes().size(), 2u);

    // A tax id the check refuses leaves the participant as it was.
    escribir("txtDNI", QStringLiteral("12345678A"));
    // Texts 388 and 389, focus asked back to txtDNI, and the box shows the last id the page took.
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 388);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 389);
    EXPECT_EQ(mensajes_.focos.last(), QStringLiteral("txtDNI"));
    EXPECT_EQ(control<CajaTexto>("txtDNI")->text(), Dni(30000003));
}

// The user types a tax id and clicks Cancelar: the press that takes the
// focus from the tax-id box is Cancel's, so leaving the box looks nothing
// up and checks nothing, and Cancel drops the edits.
TEST_F(ParticipePaginaTest, ClickingCancelFromTheTaxIdBoxNeitherLooksUpNorChecks)
{
    struct Caso {
        const char *como;
        QString tecleado;
        const char *boton;   // the button, or its picture, which takes no focus
    };
    // Each typed id is tried once with the button and once with PicCan, which takes no focus.
    // Either way there must be no message, the list page is shown again and the first
    // participant's edits are dropped.
    const Caso casos[] = {
        {"another participant's tax id", Dni(30000002), "cmdCancelar"},
        {"a tax id the check refuses", QStringLiteral("12345678A"), "cmdCancelar"},
        {"another participant's tax id", Dni(30000002), "PicCan"},
        {"a tax id the check refuses", QStringLiteral("12345678A"), "PicCan"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.como) + ", " + c.boton);
        ReiniciarModelo();
        gEstado().DeclaracionModificada = false;
        moverFocoAlPedirlo();
        dosParticipes();
        abrirParticipe(0);
        const auto uno = ColParticipes()[0];
        escribir("txtNombre", QStringLiteral("uno cambiado"));
        ASSERT_TRUE(uno->MODIFPARTICIPES);

        auto *dni = control<CajaTexto>("txtDNI");
        dni->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(dni->hasFocus());
        dni->selectAll();
        QTest::keyClicks(dni, c.tecleado);
        // A real mouse click, so the focus leaves txtDNI as part of the press.
        QTest::mouseClick(control(c.boton), Qt::LeftButton);
        // Runs the pending deletion of the closed page before the checks and the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(mensajes_.mensajes.empty());
        EXPECT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
        EXPECT_EQ(uno->NOMBRE.trimmed(), QStringLiteral("UNO"));
        EXPECT_EQ(uno->TablaAuxiliar().NOMBRE.trimmed(), QStringLiteral("UNO"));
        EXPECT_EQ(uno->DNI.trimmed(), Dni(30000001));
        EXPECT_FALSE(uno->MODIFPARTICIPES);
        EXPECT_FALSE(gEstado().DeclaracionModificada);
        // Unloads the list page so the next pass opens everything again.
        MODGENERAL::DescargarPagina(MODGENERAL::PaginaActual());
        mensajes_.limpiar();
    }
}

// A new participant has no province and no postal code: both boxes are
// blank, whatever the participant shown before had in them.
TEST_F(ParticipePaginaTest, AnotherParticipantShowsBlankProvinceAndPostalCode)
{
    dosParticipes();
    abrirParticipe(0);
    // Shown twice, so that the boxes already hold a value when the new
    // participant is drawn.
    escribir("txtTelefono", QStringLiteral("943000000"));
    ASSERT_EQ(texto("txtCodProvincia"), QStringLiteral("20"));
    ASSERT_EQ(texto("txtCodigoPostal"), QStringLiteral("20005"));
    // Accept stores the phone and redraws the page with the first participant's province 20 and
    // postal code 20005 in their boxes; Otro partícipe must then be enabled.
    pulsar("cmdAceptar");
    ASSERT_TRUE(control("cmdOtroParticipe")->isEnabled());
    pulsar("cmdOtroParticipe");
    EXPECT_EQ(gParticipes()->Modo, "A");
    // The new participant in mode "A" shows every one of these boxes empty.
    for (const char *caja : {"txtCodProvincia", "txtCodigoPostal", "txtCodMunicipio", "txtNumero", "txtTelefono"})
        EXPECT_EQ(texto(caja), QString()) << caja;
}

TEST_F(ParticipePaginaTest, ShareIsRefusedAtZeroBelowZeroAndAboveAHundred)
{
    dosParticipes();
    abrirParticipe(0);
    struct Caso {
        const char *tecleado;
        int texto;        // 0: stored
        float guardado;
    };
    // Typed with a decimal comma. Refused entries leave the share at 10: "-5" and "0" give text
    // 386, and "100,01" gives 695. "100" and "12,5" are stored as typed.
    const Caso casos[] = {
        {"-5", 386, 10}, {"0", 386, 10}, {"100,01", 695, 10}, {"100", 0, 100}, {"12,5", 0, 12.5f},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecleado);
        mensajes_.limpiar();
        escribir("txtPorcentaje", QString::fromLatin1(c.tecleado));
        if (c.texto != 0) {
            ASSERT_EQ(mensajes_.mensajes.size(), 1u);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, c.texto);
            EXPECT_EQ(mensajes_.mensajes[0].titulo, QStringLiteral("Fallo en porcentaje"));
            EXPECT_EQ(mensajes_.focos.last(), QStringLiteral("txtPorcentaje"));
        } else {
            EXPECT_TRUE(mensajes_.mensajes.empty());
        }
        // Read from the collection's element, the same object the page edits.
        EXPECT_FLOAT_EQ(ColParticipes()[0]->PorcenPart, c.guardado);
    }
}

TEST_F(ParticipePaginaTest, AcceptTellsTheFirstFaultAndWhereItIs)
{
    declaracionConParticipes({});
    gDatosGenerales().AnexoI = QStringLiteral("X");
    gParticipes() = std::make_shared<cParticipes>();
    gParticipes()->InicializarDatos();
    gParticipes()->Modo = "A";
    gParticipes()->MODIFPARTICIPES = true;
    MODGENERAL::MostrarPagina(QStringLiteral("frmDatosParticipe"));
    ASSERT_EQ(paginaActual(), QStringLiteral("frmDatosParticipe"));
    // Without a list behind it, Volver's tooltip names the previous section; after a clean Accept
    // it names the participant list.
    EXPECT_EQ(control("cmdVolver")->toolTip(), QStringLiteral("Se accede al apartado anterior."));

    struct Paso {
        const char *caja;
        const char *valor;
        int texto;
        const char *foco;
    };
    // Each step fills one box, presses Accept and expects the next fault's text and the box the
    // focus goes to; the step with text 0 only types the id. The postal code is tried three times:
    // 21005 and 20000 give 366 and 367 on the same box, and 20005 passes, leaving the share as the
    // next fault.
    const Paso pasos[] = {
        {nullptr, nullptr, 360, "txtDNI"},
        {"txtDNI", "30000004", 0, nullptr},
        {"txtNombre", "nuevo", 362, "txtSiglas"},
        {"txtSiglas", "CL", 363, "txtDomicilio"},
        {"txtDomicilio", "mayor", 364, "txtCodProvincia"},
        {"txtCodProvincia", "20", 365, "txtCodMunicipio"},
        {"txtCodMunicipio", "5", 120, "txtCodigoPostal"},
        {"txtCodigoPostal", "21005", 366, "txtCodigoPostal"},
        {"txtCodigoPostal", "20000", 367, "txtCodigoPostal"},
        {"txtCodigoPostal", "20005", 369, "txtPorcentaje"},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.texto);
        if (p.caja != nullptr) {
            QString valor = QString::fromLatin1(p.valor);
            // The table holds only the number; the id typed is Dni(30000004).
            if (QLatin1String(p.caja) == QLatin1String("txtDNI"))
                valor = Dni(30000004);
            escribir(p.caja, valor);
        }
        if (p.texto == 0)
            continue;
        mensajes_.limpiar();
        pulsar("cmdAceptar");
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, p.texto);
        EXPECT_EQ(mensajes_.mensajes[0].titulo, QStringLiteral("Datos no válidos"));
        EXPECT_EQ(mensajes_.focos.last(), QLatin1String(p.foco));
    }
    // Province 20: the municipality by code, its list open to the user.
    EXPECT_FALSE(control<CajaTexto>("txtCodMunicipio")->isReadOnly());
    EXPECT_TRUE(control<CajaTexto>("txtMunicipio")->isReadOnly());
    EXPECT_TRUE(control("cmdListaMunicipios")->isEnabled());
    escribir("txtPorcentaje", QStringLiteral("25"));
    mensajes_.limpiar();
    pulsar("cmdAceptar");
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(gDeclaraciones().NumParti, 1);
    EXPECT_EQ(gDatosGenerales().AnexoI.trimmed(), QStringLiteral("X"));
    EXPECT_EQ(control("cmdVolver")->toolTip(), QStringLiteral("Se accede a la lista de partícipes"));
    EXPECT_TRUE(control("cmdVolver")->isEnabled());
}

TEST_F(ParticipePaginaTest, RegimeBoxesShowTheMemberAndToggleIt)
{
    dosParticipes();
    // EqIRPF "R" is shown by the second box, and the lower-case "a" still ticks the simplified
    // box.
    ColParticipes()[0]->EqIRPF = "R";
    ColParticipes()[0]->SimplifIVA = "a";   // as an old store may hold it
    abrirParticipe(0);
    EXPECT_FALSE(control<CasillaFoco>("chkEDModulos1")->isChecked());
    EXPECT_TRUE(control<CasillaFoco>("chkEDModulos2")->isChecked());
    EXPECT_TRUE(control<CasillaFoco>("ChkRegSimplificada1")->isChecked());

    // The first click stores "O", ticks box 1, clears box 2 and moves the focus to box 2; the
    // second click clears the value to a blank " ".
    pulsar("chkEDModulos1");
    EXPECT_EQ(ColParticipes()[0]->EqIRPF, "O");
    EXPECT_TRUE(control<CasillaFoco>("chkEDModulos1")->isChecked());
    EXPECT_FALSE(control<CasillaFoco>("chkEDModulos2")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), control("chkEDModulos2")) << "on as after a Tab";
    pulsar("chkEDModulos1");
    EXPECT_EQ(ColParticipes()[0]->EqIRPF, " ");
    EXPECT_FALSE(control<CasillaFoco>("chkEDModulos1")->isChecked());
    // The click stores "A" in upper case and the box stays ticked; any of these clicks flags the
    // participant edited and shuts Volver.
    pulsar("ChkRegSimplificada1");
    EXPECT_EQ(ColParticipes()[0]->SimplifIVA, "A");
    EXPECT_TRUE(control<CasillaFoco>("ChkRegSimplificada1")->isChecked());
    EXPECT_TRUE(ColParticipes()[0]->MODIFPARTICIPES);
    EXPECT_FALSE(control("cmdVolver")->isEnabled());
}

// A key the typed-text filter refuses does nothing in the street-type list:
// it must not spoil the search by the first letters that follows it.
TEST_F(ParticipePaginaTest, StreetTypeListDropsTheKeysTheFilterRefuses)
{
    dosParticipes();
    abrirParticipe(0);
    pulsar("cmdListaSiglas");
    auto *lista = control<ListaSeleccion>("lstsiglas");
    ASSERT_TRUE(lista->isVisible());
    ASSERT_TRUE(lista->hasFocus());
    // It opens on the participant's own street type.
    ASSERT_EQ(lista->texto(lista->seleccionado()), QStringLiteral("CALLE"));
    // The filter drops '#', so 'a' alone starts the search by first letters and selects ALAMEDA;
    // the list stays open with no message.
    QTest::keyClick(lista, '#');
    QTest::keyClick(lista, 'a');
    EXPECT_EQ(lista->texto(lista->seleccionado()), QStringLiteral("ALAMEDA"));
    EXPECT_TRUE(lista->isVisible());
    EXPECT_TRUE(mensajes_.mensajes.empty());
}

TEST_F(ParticipePaginaTest, BothPagesInBothLanguages)
{
    using T = TextoEsperado;
    // Each row gives a control name ("" for the page itself), the property checked, the text
    // number and its text at offset 0; ComprobarTextos also receives the language offset.
    static const TextoEsperado textosLista[] = {
        {"", T::Caption, 608, " LISTA PARTÍCIPES"},
        {"cmdBuscar", T::Tooltip, 609, "Buscar partícipes según los criterios de selección"},
        {"cmdTodos", T::Caption, 558, "&Todos"},
        {"cmdTodos", T::Tooltip, 610, "Mostrar la lista con todos los partícipes"},
        {"CmdVerParticipe", T::Caption, 612, "     &Ver partícipe"},
        {"CmdVerParticipe", T::Tooltip, 613, "Mostrar los datos del partícipe"},
        {"CmdEliminar", T::Caption, 565, "&Eliminar"},
        {"CmdEliminar", T::Tooltip, 614, "Eliminar el partícipe seleccionado"},
        {"CmdNuevo", T::Caption, 563, "&Nuevo"},
        {"CmdNuevo", T::Tooltip, 611, "Introducir un nuevo partícipe"},
        {"cmdInicio", T::Caption, 670, "   &Inicio"},
        {"cmdInicio", T::Tooltip, 671, "Muestra el panel Datos Generales"},
        {"CmdAnterior", T::Caption, 10, "   &Anterior"},
        {"CmdAnterior", T::Tooltip, 615, "Se accede al apartado anterior"},
        {"CmdSiguiente", T::Caption, 12, "     &Siguiente"},
        {"CmdSiguiente", T::Tooltip, 13, "Se accede al apartado siguiente. Se salvan los cambios."},
    };
    static const TextoEsperado textosParticipe[] = {
        {"", T::Caption, 345, "DATOS DEL PARTÍCIPE"},
        {"cmdAceptar", T::Caption, 346, "&Aceptar"},
        {"cmdAceptar", T::Tooltip, 347, "Guardar los datos del partícipe"},
        {"cmdCancelar", T::Caption, 14, "&Cancelar"},
        {"cmdCancelar", T::Tooltip, 15, "Salir. No se salvan los cambios"},
        {"cmdOtroParticipe", T::Caption, 348, "     &Otro Partícipe"},
        {"cmdOtroParticipe", T::Tooltip, 349, "Crear un nuevo partícipe"},
        {"cmdListaSiglas", T::Caption, 350, "......"},
        {"cmdListaProvincias", T::Caption, 350, "......"},
        {"cmdListaMunicipios", T::Caption, 350, "......"},
        {"cmdVolver", T::Caption, 351, "&Volver"},
        // Opened from a list that holds participants.
        {"cmdVolver", T::Tooltip, 352, "Se accede a la lista de partícipes"},
        {"Label14", T::Caption, 105, "Mano"},
        {"Label13", T::Caption, 106, "Piso"},
        {"Label12", T::Caption, 107, "Esc."},
        {"Label11", T::Caption, 108, "Letra"},
        {"Label10", T::Caption, 353, "Reg. Agr. Gan. y Pesca"},
        {"Label9", T::Caption, 354, "Reg. Simplif. IVA"},
        {"Label8", T::Caption, 17, "REVOCACIÓN"},
        {"lblApartado8", T::Caption, 17, "REVOCACIÓN"},
        {"Label7", T::Caption, 18, "RENUNCIA"},
        {"lblApartado6", T::Caption, 19, "OPCIÓN"},
        {"Label6", T::Caption, 101, "Teléfono"},
        {"Label5", T::Caption, 102, "C. Postal"},
        {"Label4", T::Caption, 103, "Municipio"},
        {"Label3", T::Caption, 104, "Provincia"},
        {"Label2", T::Caption, 110, "Domicilio"},
        {"Label1", T::Caption, 111, "Vía"},
        {"lblDNI", T::Caption, 355, "NIF"},
        {"lblNombre", T::Caption, 356, "Apellidos y Nombre"},
        {"lblNumeroArchivo", T::Caption, 109, "Nº"},
        {"lblFechaDeclaracion", T::Caption, 357, "Porcentaje de Participación:"},
        {"lblApartado3", T::Caption, 358, "E.O. Módulos I.R.P.F."},
        {"lblApartado2", T::Caption, 359, "E.D. Simplificada de I.R.P.F."},
    };
    dosParticipes();
    struct Idioma {
        int desplazamiento;
        const char *sufijo;
    };
    // Offset 0 pairs with suffix "es" and 10000 with "eu"; the suffix names the screenshot files.
    for (const Idioma &i : {Idioma{0, "es"}, Idioma{10000, "eu"}}) {
        SCOPED_TRACE(i.sufijo);
        FijarDesplazamientoIdioma(i.desplazamiento);
        abrirLista();
        QWidget *lista = MODGENERAL::PaginaActual();
        ComprobarTextos(lista, textosLista, i.desplazamiento);
        // Column 1's header reads "NIF" at offset 0 and text 355 otherwise.
        EXPECT_EQ(celda(0, 1), i.desplazamiento == 0 ? QStringLiteral("NIF") : TextoIdioma(355));
        EXPECT_EQ(celda(0, 5), TextoIdioma(616));
        // The result label starts with 2, the number of participants listed.
        EXPECT_TRUE(control<QLabel>("lblResultado")->text().startsWith(QStringLiteral("2") + TextoIdioma(618)));
        // A header click before the screenshot; row 1 is then selected and opened with Ver
        // partícipe.
        clicCabecera(2);
        GuardarCaptura(lista, QStringLiteral("frmListaParticipes_%1").arg(QLatin1String(i.sufijo)));
        clicCelda(1, 1);
        pulsar("CmdVerParticipe");
        QWidget *pagina = MODGENERAL::PaginaActual();
        ASSERT_EQ(paginaActual(), QStringLiteral("frmDatosParticipe"));
        ComprobarTextos(pagina, textosParticipe, i.desplazamiento);
        // The street-type list stays hidden until cmdListaSiglas opens it for the third
        // screenshot.
        EXPECT_FALSE(control("lstsiglas")->isVisible());
        GuardarCaptura(pagina, QStringLiteral("frmDatosParticipe_%1").arg(QLatin1String(i.sufijo)));
        pulsar("cmdListaSiglas");
        GuardarCaptura(pagina, QStringLiteral("frmDatosParticipe_lista_%1").arg(QLatin1String(i.sufijo)));
        pulsar("cmdVolver");
        ASSERT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
        // The list page is unloaded so the next language opens it again.
        MODGENERAL::DescargarPagina(MODGENERAL::PaginaActual());
    }
}
