ZStack(alignment: Alignment(horizontal: .center, vertical: .firstTextBaseline)) {
    Text("Friday                ")
    Text("       Saturday       ")
        .baselineOffset([BASELINE])
    Text("                Sunday")
    Rectangle()
        .fill(Color.red)
        .frame(height: 1)
}
.font(.custom("Menlo", size: 32))
