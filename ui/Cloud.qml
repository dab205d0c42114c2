// One of the menu's clouds, which the labels are written on.
DesignImage {
    designWidth: 97
    designHeight: 50
    picture: "cloud"
}
