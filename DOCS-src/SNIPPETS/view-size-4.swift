// The row offers its space to the highest priority first;
// views of lower priority get what is left, down to their minimum.
HStack {
    Color.red
        .frame(minWidth: 10)
        .layoutPriority([RPRIO])
    Color.green
        .frame(minWidth: 30, idealWidth: 50)
        .fixedSize(horizontal: [FIXED], vertical: false)
        .layoutPriority([GPRIO])
    Color.blue
        .frame(minWidth: 60)
        .layoutPriority([BPRIO])
}
.frame(width: 300, height: 150)
