import QtQuick

// A picture control. Fitted pictures keep their proportions; stretched ones fill the
// control; a picture shown with smooth off keeps each source pixel's colour.
//
// The pictures of gfx/ok come from the window's picture provider. Smooth ones are drawn at
// the size they are shown: it serves them for the control's size (its 1x picture while that
// is large enough, a denser rendering scaled down to the control's pixels beyond), so a large
// screen does not stretch a small picture. Pictures with smooth off (the palette) are served
// at 1x and shown as they are.
DesignControl {
    id: control

    property url source
    property bool stretch: false

    // gfx/ok/<name>.png as the provider's id for it; other sources (the lettered sign) as
    // they are.
    readonly property url shownSource: {
        const match = /\/gfx\/ok\/(\w+)\.png$/.exec(control.source.toString())
        if (!match)
            return control.source
        return "image://lumiko/" + (control.stretch ? "stretch/" : "fit/") + match[1]
    }

    Image {
        id: picture
        anchors.fill: parent
        fillMode: control.stretch ? Image.Stretch : Image.PreserveAspectFit
        smooth: control.smooth
        mipmap: false
        source: control.shownSource
        // In the window's units; the image multiplies it by the screen's pixel ratio. Left
        // unset (-1) for pictures shown as they are. The linter of Qt 6.4 has no type for a
        // size: its check is off on the next line.
        sourceSize: control.smooth ? Qt.size(Math.ceil(width), Math.ceil(height)) : Qt.size(-1, -1) // qmllint disable
    }
}
