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

    // The picture's name: one of gfx/ok's ("cloud", "on", "palette"...), or "exit" for the
    // signpost lettered in the interface language.
    property string picture
    property bool stretch: false

    // The provider's id for it, fit/<name> or stretch/<name>. A smooth picture's id ends in the
    // size it is shown at, in device pixels (fit/cloud/331x175), and is left empty until both
    // sides are known: one request, for that size, where a source size would ask again as
    // each side settles while the layout is made.
    readonly property url shownSource: {
        if (control.picture === "")
            return ""
        const id = "image://lumiko/" + (control.stretch ? "stretch/" : "fit/") + control.picture
        if (!control.smooth)
            return id
        const w = Math.ceil(control.width * Screen.devicePixelRatio)
        const h = Math.ceil(control.height * Screen.devicePixelRatio)
        return w > 0 && h > 0 ? id + "/" + w + "x" + h : ""
    }

    Image {
        id: shown
        anchors.fill: parent
        fillMode: control.stretch ? Image.Stretch : Image.PreserveAspectFit
        smooth: control.smooth
        mipmap: false
        source: control.shownSource
    }
}
