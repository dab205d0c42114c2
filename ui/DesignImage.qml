import QtQuick

// A picture control. Fitted pictures keep their proportions; stretched ones fill the
// control; a picture shown with smooth off keeps each source pixel's colour.
DesignControl {
    id: control

    property alias source: picture.source
    property bool stretch: false

    Image {
        id: picture
        anchors.fill: parent
        fillMode: control.stretch ? Image.Stretch : Image.PreserveAspectFit
        smooth: control.smooth
        mipmap: false
    }
}
