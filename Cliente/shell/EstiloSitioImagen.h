#pragma once

// The look of a command button with a picture laid over its left end: the
// button's own style, with the caption (and the focus frame) in the part of
// the button right of the picture.
//
//     DarSitioIzquierdo(boton, 24);   // 24 pixels kept for the picture

class QPushButton;

// The button keeps that many pixels on its left free of its caption; one
// look serves every such button, so that none needs a style sheet of its
// own (slow to apply and to paint on pages with many commands).
void DarSitioIzquierdo(QPushButton *boton, int pixeles);
